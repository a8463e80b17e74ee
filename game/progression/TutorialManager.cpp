/*
 * Drives the tutorial as a linear run of steps: scene arrivals, the per-frame Update and gameplay
 * events compare the stored step with the one they serve and move it on through AdvanceTo. Step
 * and completed flag are read from the player when there is one, otherwise from the fields here.
 * Navigation, item hints and the arrow follow from the step, so a resumed save can rebuild them.
 * CompleteTutorial ends the run by setting the flag, which makes the step checks fail from then
 * on.
 */
#include "game/progression/TutorialManager.h"

#include "engine/content/LoadContext.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/ShopSceneManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/core/events/GameEvent.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

// Must equal the number of TutorialActions values, numbered 0 to 5, because Validate compares the
// mission titles with it. Adding a step means raising it.
constexpr int STEP_COUNT = 6;

// Steps are stored as plain ints, and tests such as step <= VENDOR_REWARD rely on the values
// rising in play order.
int Number(TutorialManager::TutorialActions step) { return static_cast<int>(step); }

const GameManager* Hub() { return GameManager::Instance(); }

GameplayPanel* Gameplay() {
    const UIController* ui = UIController::Instance();
    return ui ? ui->GameplayPanel() : nullptr;
}

// One starter-kit entry into the inventory; a quantity above 1 replaces the template's own amount.
void GiveRewardItem(const ItemData* itemData, int quantity) {
    // An entry without data, template or Item component gives nothing and does not stop the rest
    // of the kit.
    const engine::Template* prefab = itemData ? itemData->ItemPrefab() : nullptr;
    engine::GameObject* object = prefab ? engine::Instantiate(*prefab) : nullptr;
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return;
    // The amount is set first, so the item enters the inventory with its final amount.
    if (quantity > 1) item->SetCurrentAmount(quantity);
    item->AddToInventory();
}

}  // namespace

// --- Saved values: the player record carries them ---

int TutorialManager::CurrentTutorialStep() const {
    const Player* player = Player::Instance();
    return player ? player->CurrentTutorialStep() : _currentTutorialStep;
}

void TutorialManager::SetCurrentStep(int step) {
    // The local copy is written even when a player exists, so a later read without one returns the
    // last step set here.
    _currentTutorialStep = step;
    if (Player* player = Player::Instance()) player->SetCurrentTutorialStep(step);
}

bool TutorialManager::IsCompleted() const {
    const Player* player = Player::Instance();
    return player ? player->IsTutorialCompleted() : _isCompleted;
}

void TutorialManager::SetIsCompleted(bool completed) {
    // Worked out before the writes, because IsCompleted() reads the value they change. Going from
    // false to true gives true here; after the writes it would give false and the pets would stay
    // disabled. Setting true twice, or setting false, enables nothing.
    const bool completes = completed && !IsCompleted();
    _isCompleted = completed;
    if (Player* player = Player::Instance()) player->SetIsTutorialCompleted(completed);
    if (!completes) return;
    if (PetController* pets = Hub() ? Hub()->PetController() : nullptr) pets->EnableBehaviours();
}

bool TutorialManager::IsAtStep(TutorialActions step) const {
    // Completion leaves the step number as it was, so without the flag test a finished tutorial
    // would still answer to its last step.
    return !IsCompleted() && CurrentTutorialStep() == Number(step);
}

// --- Scene hooks ---

void TutorialManager::StartTutorial() {
    _isTutorialStarted = true;
    Owner().SetActive(true);
    if (TutorialPanel* panel = _tutorialPanel.Get()) {
        panel->Owner().SetActive(true);
        panel->SetTutorialMissionsData(CurrentTutorialStep(), _missionTitles);
    }
    // Restores the hints normally set on entering a step, for a save resumed in the middle: a
    // stored step of 4 marks the bowl again. Steps 0 to 2 need none, as they are guided by
    // navigation.
    switch (static_cast<TutorialActions>(CurrentTutorialStep())) {
        case TutorialActions::SPAWN_PET: ShowPetCollectionHint(true); break;
        case TutorialActions::PLACE_BOWL: SetInventoryHint(_foodBowlData); break;
        case TutorialActions::FEED_PET:
            ShowFoodBowlRotationArrow();
            SetInventoryHint(_foodBagData);
            break;
        default: break;
    }
}

void TutorialManager::OnWorldSceneLoaded() {
    if (IsCompleted()) {
        Owner().SetActive(false);
        return;
    }
    if (!_isTutorialStarted) StartTutorial();
    const WorldSceneManager* world = Hub() ? Hub()->WorldSceneManager() : nullptr;
    if (!world) return;
    const int step = CurrentTutorialStep();
    // Steps 0 and 1 lead to the shop, so a player who left it without the reward is sent back;
    // steps 2 to 5 lead home.
    ShowNavigation(step <= Number(TutorialActions::VENDOR_REWARD) ? world->PetShopPlace() : world->PlayerPropertyPlace());
    // A bowl placed before its step was asked for still counts, so the tutorial never waits for
    // a second one.
    if (step == Number(TutorialActions::PLACE_BOWL) && IsFoodBowlPlaced()) OnFoodBowlPlaced();
}

void TutorialManager::OnShopSceneLoaded() {
    if (IsCompleted()) return;
    if (!_isTutorialStarted) StartTutorial();
    // Has to come before the navigation below, which picks its target by step: arriving at step 0
    // moves to 1 and points to the vendor, while arriving at step 2 points to the exit.
    if (CurrentTutorialStep() == Number(TutorialActions::VISIT_SHOP)) AdvanceTo(TutorialActions::VENDOR_REWARD);
    const ShopSceneManager* shop = Hub() ? Hub()->ShopSceneManager() : nullptr;
    if (!shop) return;
    ShowNavigation(IsVendorRewardAction() ? shop->VendorPlace() : shop->ShopExit());
}

// --- Steps ---

void TutorialManager::AdvanceTo(TutorialActions step) {
    // Read before SetCurrentStep overwrites it: moving from 1 to 2 reports 1, then shows mission
    // 2. The current step is not checked here, so callers must do that first.
    AnalyticsEvents::TutorialStepCompleted(CurrentTutorialStep());
    SetCurrentStep(Number(step));
    UpdatePanelMission();
}

void TutorialManager::UpdatePanelMission() const {
    if (TutorialPanel* panel = _tutorialPanel.Get()) panel->UpdateMissionTextStatus(CurrentTutorialStep());
}

void TutorialManager::CollectReward() {
    // Only the vendor's reward step hands out the kit: a second collect, or a late one, would
    // give a second kit and move the tutorial back.
    if (!IsVendorRewardAction()) return;
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        // An entry with no matching amount passes 0, which keeps the template's own amount.
        GiveRewardItem(_rewardItems[i], i < _rewardQuantity.size() ? _rewardQuantity[i] : 0);
    }
    // Moving the step on is what makes the check at the top turn away a second collect.
    AdvanceTo(TutorialActions::BACK_HOME);
    const ShopSceneManager* shop = Hub() ? Hub()->ShopSceneManager() : nullptr;
    if (shop) ShowNavigation(shop->ShopExit());
}

void TutorialManager::Update() {
    const int step = CurrentTutorialStep();
    const WorldSceneManager* world = Hub() ? Hub()->WorldSceneManager() : nullptr;
    // Steps 0 and 1 are handled by the scene hooks alone; from step 2 on, this polls while a world
    // scene manager exists.
    if (IsCompleted() || step <= Number(TutorialActions::VENDOR_REWARD) || !world) return;
    const Player* player = Player::Instance();
    if (!player) return;
    // Applies to steps 2 to 5, so walking off the property later brings the route home back.
    if (!player->IsInsideProperty()) {
        ShowNavigation(world->PlayerPropertyPlace());
        return;
    }
    // Coming home has no event of its own and is noticed here, on the first frame the player is
    // inside the property.
    if (step == Number(TutorialActions::BACK_HOME)) OnBackHomeStepCompleted();
    HideNavigation();
}

void TutorialManager::OnBackHomeStepCompleted() {
    AdvanceTo(TutorialActions::SPAWN_PET);
    ShowPetCollectionHint(true);
    if (GameplayPanel* gameplay = Gameplay()) gameplay->UpdateButtons();
}

void TutorialManager::OnPetSpawned() {
    if (!IsAtStep(TutorialActions::SPAWN_PET)) return;
    ShowPetCollectionHint(false);
    // The step must already be PLACE_BOWL when OnFoodBowlPlaced runs below, or its check would
    // ignore the call. With a bowl already down, one spawn goes from 3 through 4 to 5 and sends
    // two step events.
    AdvanceTo(TutorialActions::PLACE_BOWL);
    SetInventoryHint(_foodBowlData);
    // The pet world's own bowl: a bowl set down before this step completes it at once.
    if (IsFoodBowlPlaced()) OnFoodBowlPlaced();
}

void TutorialManager::OnFoodBowlPlaced() {
    if (!IsAtStep(TutorialActions::PLACE_BOWL)) return;
    AdvanceTo(TutorialActions::FEED_PET);
    ShowFoodBowlRotationArrow();
    SetInventoryHint(_foodBagData);
}

void TutorialManager::OnPetFeed() {
    // Feeding at an earlier step changes nothing; CompleteTutorial itself tests only the completed
    // flag, not the step.
    if (IsAtStep(TutorialActions::FEED_PET)) CompleteTutorial();
}

void TutorialManager::CompleteTutorial() {
    // Completion runs once: a second one would save, pay the quest and pop the overlay again.
    if (IsCompleted()) return;
    // The last step has no successor, so its event is sent here instead of through AdvanceTo.
    AnalyticsEvents::TutorialStepCompleted(CurrentTutorialStep());
    Owner().SetActive(false);
    if (TutorialPanel* panel = _tutorialPanel.Get()) panel->ShowTutorialCompleted();
    SetInventoryHint(nullptr);
    SetIsCompleted(true);
    const GameManager* hub = Hub();
    if (!hub) return;
    if (QuestManager* quests = hub->QuestManager()) quests->OnTutorialCompleted();
    if (GameplayPanel* gameplay = Gameplay()) gameplay->UpdateButtons();
    // Saving comes last, so the completed flag and whatever the quest manager changed are already
    // in place.
    if (LoadingManager* saves = hub->LoadingManager()) saves->SaveAllData(hub->WorldSceneManager() != nullptr);
}

void TutorialManager::Validate(engine::LoadContext& ctx) const {
    // CollectReward pairs the two lists by index.
    if (_rewardQuantity.size() != _rewardItems.size()) {
        ctx.SetField("_rewardQuantity");
        ctx.Fail("needs one amount per starter-kit item");
    }
    // An empty title list is accepted; otherwise it takes exactly six, so five titles fail.
    if (!_missionTitles.empty() && _missionTitles.size() != STEP_COUNT) {
        ctx.SetField("_missionTitles");
        ctx.Fail("needs one mission title per tutorial step");
    }
}

// --- Hints ---

bool TutorialManager::IsFoodBowlPlaced() const {
    const ItemController* items = Hub() ? Hub()->ItemController() : nullptr;
    // One placed bowl is enough; a missing hub, item controller or bowl definition counts as not
    // placed.
    return items && _foodBowlData && !items->GetPetFurniture(*_foodBowlData).empty();
}

void TutorialManager::ShowFoodBowlRotationArrow() {
    const ItemController* items = Hub() ? Hub()->ItemController() : nullptr;
    engine::GameObject* arrow = _hintArrow.Get();
    if (!items || !_foodBowlData || !arrow) return;
    const std::vector<Item*> bowls = items->GetPetFurniture(*_foodBowlData);
    // With several bowls the arrow goes to the first in the list; with none it stays as it was.
    if (bowls.empty() || !bowls.front()) return;
    arrow->SetActive(true);
    arrow->GetTransform().SetPosition(bowls.front()->GetTransform().Position());
}

void TutorialManager::SetInventoryHint(const ItemData* itemData) {
    // Stored before the event is raised, so a listener that asks for HintItemData() gets the new
    // item, or null when the hint is cleared.
    _hintItemData = itemData;
    if (_updateHotbarEvent) _updateHotbarEvent->Raise();
}

void TutorialManager::ShowPetCollectionHint(bool isShown) const {
    const GameplayPanel* gameplay = Gameplay();
    if (engine::GameObject* hint = gameplay ? gameplay->PetCollectionHint() : nullptr) hint->SetActive(isShown);
}

void TutorialManager::ShowNavigation(const NavigationPlace& place) {
    const Player* player = Player::Instance();
    if (PlayerNavigation* navigation = player ? player->PlayerNavigation() : nullptr) navigation->ShowNavigation(place);
}

void TutorialManager::HideNavigation() {
    const Player* player = Player::Instance();
    if (PlayerNavigation* navigation = player ? player->PlayerNavigation() : nullptr) navigation->HideNavigation();
}

void TutorialManager::Describe(engine::TypeBuilder<TutorialManager>& t) {
    // Validate passes _rewardQuantity and _missionTitles to SetField by these names, so renaming
    // one here means renaming it there. The hint item, started flag and fallback step are runtime
    // state and are not registered.
    t.Field("_tutorialPanel", &TutorialManager::_tutorialPanel)
        .Field("_hintArrow", &TutorialManager::_hintArrow)
        .Field("_foodBowlData", &TutorialManager::_foodBowlData)
        .Field("_foodBagData", &TutorialManager::_foodBagData)
        .Field("_updateHotbarEvent", &TutorialManager::_updateHotbarEvent)
        .Field("_rewardItems", &TutorialManager::_rewardItems)
        .Field("_rewardQuantity", &TutorialManager::_rewardQuantity)
        .Min(0)
        .Field("_missionTitles", &TutorialManager::_missionTitles)
        .Field("_isCompleted", &TutorialManager::_isCompleted)
        .Validate(&TutorialManager::Validate)
        .Method("SetIsCompleted", &TutorialManager::SetIsCompleted)
        .Method("CollectReward", &TutorialManager::CollectReward)
        .Method("CompleteTutorial", &TutorialManager::CompleteTutorial);
}

}  // namespace game
