/*
 * Registers the bold flag, tint and size factor of a font look as named fields.
 */
#include "engine/ui/FontMaterial.h"

#include "engine/content/TypeBuilder.h"

namespace engine::ui {

void FontMaterial::Describe(TypeBuilder<FontMaterial>& t) {
    t.Field("_bold", &FontMaterial::_bold).Field("_tint", &FontMaterial::_tint).Field("_sizeScale", &FontMaterial::_sizeScale);
}

}  // namespace engine::ui
