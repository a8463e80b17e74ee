/*
 * Builds a page for each filled pet slot when the shelter opens and removes the pages when it
 * closes. A page's delete button calls DeletePet, which remembers the slot and opens the
 * confirmation popup; agreeing leads to ConfirmDeletePet, which drops the page and then the pet.
 * The slot index ties page, popup and saved record together.
 */
#include "game/ui/shelter/PetShelterMenu.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/PetController.h"
#include "game/ui/shelter/PetDeletePopup.h"
#include "game/ui/shelter/ShelterPetPageUI.h"
#include "game/world/Player.h"

namespace game {
namespace {

PetController* Pets() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->PetController() : nullptr;
}

}  // namespace

void PetShelterMenu::OnEnable() {
    const PetController* pets = Pets();
    engine::GameObject* container = _pageContainer.Get();
    if (!pets || !container || !_shelterPetPage) return;
    const std::vector<PetSave>& records = pets->SavedPets();
    for (size_t i = 0; i < records.size(); ++i) {
        // Empty slots are skipped but still counted: with slots 0 and 2 filled, the pages get keys
        // 0 and 2, matching the records.
        if (records[i].IsEmpty()) continue;
        engine::GameObject* object = engine::Instantiate(*_shelterPetPage, &container->GetTransform());
        ShelterPetPageUI* page = object ? object->GetComponent<ShelterPetPageUI>() : nullptr;
        if (!page) continue;
        page->SetData(static_cast<int>(i), records[i], *this);
        _currentPages[static_cast<int>(i)] = engine::Ref<ShelterPetPageUI>(page);
    }
}

void PetShelterMenu::OnDisable() {
    while (!_currentPages.empty()) DestroyPage(_currentPages.begin()->first);
}

// Erases the entry even if its page is already gone, which is what lets the loop in OnDisable end.
// An unknown index does nothing.
void PetShelterMenu::DestroyPage(int index) {
    const auto found = _currentPages.find(index);
    if (found == _currentPages.end()) return;
    if (ShelterPetPageUI* page = found->second.Get()) engine::Runtime::Get().Destroy(page->Owner());
    _currentPages.erase(found);
}

void PetShelterMenu::Close() {
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
    if (GameManager* hub = GameManager::Instance()) hub->CloseShelter();
}

void PetShelterMenu::DeletePet(int index, const ItemData* itemData) {
    const PetController* pets = Pets();
    PetDeletePopup* popup = _petDeletePopup.Get();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    const bool known = pets && index >= 0 && static_cast<size_t>(index) < pets->SavedPets().size();
    if (!popup || !known) return;
    _currentPopupIndex = index;
    popup->SetPetItemData(itemData, pets->SavedPets()[static_cast<size_t>(index)]);
    // The callback holds a reference instead of a bare pointer, so confirming after the menu has
    // gone does nothing.
    const engine::Ref<PetShelterMenu> self(this);
    popup->ShowPopup([self] {
        if (PetShelterMenu* menu = self.Get()) menu->ConfirmDeletePet();
    });
}

void PetShelterMenu::ConfirmDeletePet() {
    // Only this entry is erased; the other pages keep their slot keys.
    DestroyPage(_currentPopupIndex);
    if (PetController* pets = Pets()) pets->DeletePet(_currentPopupIndex);
}

void PetShelterMenu::Describe(engine::TypeBuilder<PetShelterMenu>& t) {
    t.Field("_shelterPetPage", &PetShelterMenu::_shelterPetPage)
        .Field("_pageContainer", &PetShelterMenu::_pageContainer)
        .Field("_petDeletePopup", &PetShelterMenu::_petDeletePopup)
        .Method("Close", &PetShelterMenu::Close);
}

}  // namespace game
