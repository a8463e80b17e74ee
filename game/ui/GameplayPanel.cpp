/*
 * Sets what the gameplay panel shows from state that other objects own: the tutorial gates two
 * buttons, the item taken in hand decides on the throw button, and the inventory and the quests
 * supply the badge counts. The update methods read that state afresh on a call and store nothing,
 * so a change shows up when the matching method is called again. A missing manager counts as no
 * progress or a count of 0, which hides the button or badge.
 */
#include "game/ui/GameplayPanel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/InventoryStackMove.h"
#include "game/ui/ThrowButton.h"
#include "game/ui/UIController.h"
#include "game/world/items/ThrowableItem.h"

namespace game {
namespace {

// The lowest tutorial step that shows the pet-collection button: at step 2 it is hidden, at step 3
// it appears.
constexpr int PET_COLLECTION_FROM_STEP = 3;

// An empty reference is skipped, so callers need not check that the object exists.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

// A badge shows its count, or hides at 0.
void ShowBadge(const engine::Ref<engine::GameObject>& badge, const engine::Ref<engine::ui::Text>& text, int count) {
    // The label is written even at 0, behind the hidden badge, so it holds no stale count.
    SetActive(badge, count != 0);
    if (engine::ui::Text* label = text.Get()) label->SetText(std::to_string(count));
}

}  // namespace

void GameplayPanel::UpdateButtons() {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    const bool completed = tutorial && tutorial->IsCompleted();
    const int step = tutorial ? tutorial->CurrentTutorialStep() : 0;
    SetActive(_todoPanelButton, completed);
    // A completed tutorial shows the button by itself, whatever step number it still reports.
    SetActive(_petCollectionButton, completed || step >= PET_COLLECTION_FROM_STEP);
}

void GameplayPanel::OnPlayerTookInHand(Item* item) {
    ThrowButton* button = _throwButton.Get();
    if (!button) return;
    // The cast gives null for a null item too, so an emptied hand hides the button just as a
    // non-throwable item does.
    if (dynamic_cast<ThrowableItem*>(item)) {
        button->Show();
    } else {
        button->Hide();
    }
}

void GameplayPanel::OnIAPButton() {
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, true);
}

void GameplayPanel::OnPetCollectionButton() {
    if (GameManager* hub = GameManager::Instance()) hub->LoadPetCollection();
}

void GameplayPanel::UpdatePetSpawnQuantity() {
    const InventoryController* inventory = HubInventory();
    ShowBadge(_petsSpawnNotification, _petsSpawnText, inventory ? static_cast<int>(inventory->PetItems().size()) : 0);
}

void GameplayPanel::UpdateToDoNotification() {
    const GameManager* hub = GameManager::Instance();
    const QuestManager* quests = hub ? hub->QuestManager() : nullptr;
    ShowBadge(_todoNotification, _todoNotificationText, quests ? quests->TotalNotificationAmount() : 0);
}

// The names are plain strings: renaming a member in C++ does not change the name it is registered
// under.
void GameplayPanel::Describe(engine::TypeBuilder<GameplayPanel>& t) {
    t.Field("_petCollectionHint", &GameplayPanel::_petCollectionHint)
        .Field("_throwButton", &GameplayPanel::_throwButton)
        .Field("_petCollectionButton", &GameplayPanel::_petCollectionButton)
        .Field("_todoPanelButton", &GameplayPanel::_todoPanelButton)
        .Field("_petsSpawnNotification", &GameplayPanel::_petsSpawnNotification)
        .Field("_petsSpawnText", &GameplayPanel::_petsSpawnText)
        .Field("_todoNotification", &GameplayPanel::_todoNotification)
        .Field("_todoNotificationText", &GameplayPanel::_todoNotificationText)
        .Method("OnPlayerTookInHand", &GameplayPanel::OnPlayerTookInHand)
        .Method("OnIAPButton", &GameplayPanel::OnIAPButton)
        .Method("OnPetCollectionButton", &GameplayPanel::OnPetCollectionButton)
        .Method("UpdatePetSpawnQuantity", &GameplayPanel::UpdatePetSpawnQuantity)
        .Method("UpdateToDoNotification", &GameplayPanel::UpdateToDoNotification);
}

}  // namespace game
