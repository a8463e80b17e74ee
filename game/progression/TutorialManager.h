#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class LoadContext;
}

namespace game {

class GameEvent;
class ItemData;
struct NavigationPlace;
class TutorialPanel;

// The six-step tutorial of the first start, on an object of its own that outlives scene changes:
// walk to the shop, collect the vendor's reward, walk home, place a first pet, place a bowl and
// fill it. Completing it switches that object off for good. The step and the completed flag
// live in the player record.
class TutorialManager : public engine::Component {
public:
    enum class TutorialActions {
        VISIT_SHOP = 0,
        VENDOR_REWARD = 1,
        BACK_HOME = 2,
        SPAWN_PET = 3,
        PLACE_BOWL = 4,
        FEED_PET = 5,
    };

    // The starter kit the vendor hands out, and the amount of each entry.
    const std::vector<ItemData*>& RewardItems() const { return _rewardItems; }
    const std::vector<int>& RewardQuantity() const { return _rewardQuantity; }
    // The item whose hot-bar slot shows the hint; null for none.
    const ItemData* HintItemData() const { return _hintItemData; }

    int CurrentTutorialStep() const;
    void SetCurrentStep(int step);
    bool IsCompleted() const;
    // Marks the tutorial done; completing it lets every live owned pet's tree run.
    void SetIsCompleted(bool completed);

    // The vendor hands out the reward instead of opening the shop.
    bool IsVendorRewardAction() const { return IsAtStep(TutorialActions::VENDOR_REWARD); }
    // The pet-collection screens show their hint.
    bool IsSpawnPetStep() const { return IsAtStep(TutorialActions::SPAWN_PET); }

    // After an arrival in the world scene (and the pet-collection room closing over it).
    void OnWorldSceneLoaded();
    // After an arrival in the shop scene (and the pet-collection room closing over it).
    void OnShopSceneLoaded();
    // The vendor's reward collected: the starter kit goes into the inventory, once.
    void CollectReward();
    // A pet placed from the pet-collection room.
    void OnPetSpawned();
    // A food bowl placed down.
    void OnFoodBowlPlaced();
    // A food bag poured into a bowl at the last step; the end of the tutorial.
    void CompleteTutorial();
    void OnPetFeed();

    void Update() override;

    // Refuses a starter kit without an amount per entry and a mission list without one title per step.
    void Validate(engine::LoadContext& ctx) const;

    static void Describe(engine::TypeBuilder<TutorialManager>& t);

private:
    bool IsAtStep(TutorialActions step) const;
    void StartTutorial();
    // Sends the step event for the step being left, then moves on and tells the overlay.
    void AdvanceTo(TutorialActions step);
    void ShowFoodBowlRotationArrow();
    void SetInventoryHint(const ItemData* itemData);
    void ShowPetCollectionHint(bool isShown) const;
    bool IsFoodBowlPlaced() const;
    void OnBackHomeStepCompleted();
    static void ShowNavigation(const NavigationPlace& place);
    static void HideNavigation();
    void UpdatePanelMission() const;

    engine::Ref<TutorialPanel> _tutorialPanel;
    engine::Ref<engine::GameObject> _hintArrow;
    ItemData* _foodBowlData = nullptr;
    ItemData* _foodBagData = nullptr;
    GameEvent* _updateHotbarEvent = nullptr;
    std::vector<ItemData*> _rewardItems;
    std::vector<int> _rewardQuantity;
    std::vector<std::string> _missionTitles;
    const ItemData* _hintItemData = nullptr;
    bool _isTutorialStarted = false;
    // Where the step and flag live without a player (fixtures without one).
    int _currentTutorialStep = 0;
    bool _isCompleted = false;
};

}  // namespace game
