#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class LocalizeMaterialData;

// Gives a UI text the font material of the current language. Wired to its LocalizeText's
// after-translation calls under the method name "LocalizeMaterial".
class MaterialLocalization : public engine::Component {
public:
    // Sets the text's font material from the material data.
    void LocalizeMaterial();

    static void Describe(engine::TypeBuilder<MaterialLocalization>& t);

private:
    engine::Ref<engine::ui::Text> _text;
    const LocalizeMaterialData* _localizeMaterialData = nullptr;
};

}  // namespace game
