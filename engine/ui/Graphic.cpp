/*
 * Registers the fields shared by drawn elements and requires a RectTransform on the object when
 * one wakes.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Require(Owner()); }

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Field("_roundHit", &Graphic::_roundHit);
}

}  // namespace engine::ui
