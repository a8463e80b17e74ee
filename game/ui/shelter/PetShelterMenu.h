#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <map>

namespace engine {
class Template;
}

namespace game {

class ItemData;
class PetDeletePopup;
class ShelterPetPageUI;

// The shelter scene's screen: a page per owned pet, read from the saved records, and giving a
// pet away after a confirmation (its record becomes empty; the save on leaving writes it).
class PetShelterMenu : public engine::Component {
public:
    // The pages by slot index; empty slots have none.
    const std::map<int, engine::Ref<ShelterPetPageUI>>& CurrentPages() const { return _currentPages; }

    // Back to the world scene.
    void Close();
    // Asks whether the pet of slot `index` is given away.
    void DeletePet(int index, const ItemData* itemData);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<PetShelterMenu>& t);

private:
    void ConfirmDeletePet();
    void DestroyPage(int index);

    engine::Template* _shelterPetPage = nullptr;
    engine::Ref<engine::GameObject> _pageContainer;
    engine::Ref<PetDeletePopup> _petDeletePopup;
    std::map<int, engine::Ref<ShelterPetPageUI>> _currentPages;
    int _currentPopupIndex = -1;
};

}  // namespace game
