/*
 * Chooses a font material by the position of the current language in _languages. Validate checks
 * what GetMaterial relies on: with no fewer materials than languages, the index of a found
 * language is in range.
 */
#include "game/core/localisation/LocalizeMaterialData.h"

#include "engine/content/LoadContext.h"
#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"

#include <algorithm>

namespace game {

const engine::ui::FontMaterial* LocalizeMaterialData::GetMaterial() const {
    if (_tmpMaterials.empty()) return nullptr;
    const std::string& language = engine::Runtime::Get().Platform().Terms().CurrentLanguage();
    const auto found = std::find(_languages.begin(), _languages.end(), language);
    // The second listed language gives index 1; an unlisted one gives 0, which the empty check
    // above has made valid.
    const size_t index = found == _languages.end() ? 0 : static_cast<size_t>(found - _languages.begin());
    return _tmpMaterials[index];
}

void LocalizeMaterialData::Validate(engine::LoadContext& ctx) {
    ctx.SetField("LocalizeMaterialData._tmpMaterials");
    if (_tmpMaterials.empty() || _tmpMaterials.size() < _languages.size()) {
        ctx.Fail("needs a material for every language, and at least one");
    }
    ctx.SetField("");
}

}  // namespace game
