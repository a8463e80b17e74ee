/*
 * Describes the two tuning fields that previews share; the dragging flag is run-time state and
 * isn't listed.
 */
#include "game/ui/shop/BasePreview.h"

#include "engine/content/TypeBuilder.h"

namespace game {

void BasePreview::Describe(engine::TypeBuilder<BasePreview>& t) {
    t.Field("_controlSensitivity", &BasePreview::_controlSensitivity).Min(0)
        .Field("_rotationSpeed", &BasePreview::_rotationSpeed);
}

}  // namespace game
