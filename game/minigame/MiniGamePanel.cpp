/*
 * Fills a panel with a page for each dog when enabled and removes the pages when disabled, with
 * _petPages carrying the references from one step to the other. A choice reaches OnPetSelected as
 * an index, which closes the panel and then asks the game manager for the agility track.
 */
#include "game/minigame/MiniGamePanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/minigame/MiniGamePetPageUI.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/UIController.h"

namespace game {

void MiniGamePanel::OnEnable() {
    const GameManager* hub = GameManager::Instance();
    const PetController* pets = hub ? hub->PetController() : nullptr;
    engine::GameObject* container = _petPageContainer.Get();
    if (!pets || !container || !_miniGamePetPage) return;
    const std::vector<Pet*> live = pets->Pets();
    // The index counts positions in the full pet list, not dogs: with another kind at 0 and a dog
    // at 1, the dog's page gets 1.
    for (size_t i = 0; i < live.size(); ++i) {
        Pet* pet = live[i];
        if (!pet || pet->PetType() != PetType::DOG) continue;
        engine::GameObject* object = engine::Instantiate(*_miniGamePetPage, &container->GetTransform());
        MiniGamePetPageUI* page = object ? object->GetComponent<MiniGamePetPageUI>() : nullptr;
        if (!page) continue;
        page->SetData(static_cast<int>(i), *pet, *this);
        _petPages.emplace_back(page);
    }
}

void MiniGamePanel::OnDisable() {
    for (const engine::Ref<MiniGamePetPageUI>& ref : _petPages) {
        // Destroys the page's whole object, not just the component; a reference that no longer
        // resolves is skipped.
        if (MiniGamePetPageUI* page = ref.Get()) engine::Runtime::Get().Destroy(page->Owner());
    }
    // Emptied so that the next opening starts its list afresh instead of adding to old references.
    _petPages.clear();
}

void MiniGamePanel::ClosePanel() {
    if (UIController* ui = UIController::Instance()) ui->ShowMiniGamePanel(false);
}

void MiniGamePanel::OnPetSelected(int index) {
    ClosePanel();
    if (GameManager* hub = GameManager::Instance()) hub->LoadAgilityTrack(index);
}

void MiniGamePanel::Describe(engine::TypeBuilder<MiniGamePanel>& t) {
    t.Field("_miniGamePetPage", &MiniGamePanel::_miniGamePetPage)
        .Field("_petPageContainer", &MiniGamePanel::_petPageContainer)
        .Method("ClosePanel", &MiniGamePanel::ClosePanel);
}

}  // namespace game
