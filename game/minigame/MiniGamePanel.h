#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Template;
}

namespace game {

class MiniGamePetPageUI;

// The agility track's pet picker on the world HUD: a page per owned dog, rebuilt at every
// showing; choosing one starts the track with it.
class MiniGamePanel : public engine::Component {
public:
    const std::vector<engine::Ref<MiniGamePetPageUI>>& PetPages() const { return _petPages; }

    void ClosePanel();
    void OnPetSelected(int index);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<MiniGamePanel>& t);

private:
    engine::Template* _miniGamePetPage = nullptr;
    engine::Ref<engine::GameObject> _petPageContainer;
    std::vector<engine::Ref<MiniGamePetPageUI>> _petPages;
};

}  // namespace game
