/*
 * Passes the current language's font material from the data asset to a text. The material is
 * looked up on each call, so LocalizeMaterial has to run again after a language change; with
 * either reference missing it does nothing.
 */
#include "game/core/localisation/MaterialLocalization.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/localisation/LocalizeMaterialData.h"

namespace game {

void MaterialLocalization::LocalizeMaterial() {
    engine::ui::Text* text = _text.Get();
    if (text && _localizeMaterialData) text->SetFontMaterial(_localizeMaterialData->GetMaterial());
}

void MaterialLocalization::Describe(engine::TypeBuilder<MaterialLocalization>& t) {
    t.Field("_text", &MaterialLocalization::_text)
        .Field("_localizeMaterialData", &MaterialLocalization::_localizeMaterialData)
        .Method("LocalizeMaterial", &MaterialLocalization::LocalizeMaterial);
}

}  // namespace game
