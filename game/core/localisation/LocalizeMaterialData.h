#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/FontMaterial.h"

#include <string>
#include <vector>

namespace game {

// The font material of each language: material i serves language i, the first serves the rest.
class LocalizeMaterialData : public engine::Asset {
public:
    // The current language's material, else the first; null only when none is authored.
    const engine::ui::FontMaterial* GetMaterial() const;

    // Refuses an asset without a material, or with fewer materials than languages.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<LocalizeMaterialData>& t) {
        t.Field("_languages", &LocalizeMaterialData::_languages)
            .Field("_tmpMaterials", &LocalizeMaterialData::_tmpMaterials);
    }

private:
    std::vector<std::string> _languages;
    std::vector<const engine::ui::FontMaterial*> _tmpMaterials;
};

}  // namespace game
