#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Singleton.h"
#include "game/core/TransformSave.h"
#include "platform/time/DateTime.h"

namespace engine {
class Camera;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class AnalyticStatsData;
struct AnalyticStatsStage;
class GameEvent;
class IInteractable;
class Item;
class ItemEvent;
class PlacementController;
class PlayerController;
class PlayerHouse;
class PlayerNavigation;
class ThrowableItem;
class TouchPad;

// The persistent first-person player: taps within range, the hand item, throwing, the two
// currencies with their lifetime totals, the play time, and the values of the player record.
// The scene flow switches it on and off; the world registry hands it the house.
class Player : public Singleton<Player> {
    // The record reads and writes the plain fields of its table directly.
    friend class SavType_Player;

public:
    // The virtual button a tap releases, and the placement's confirm.
    static constexpr const char* INTERACT_BUTTON = "Interact";

    // --- Switching (the scene flow) ---------------------------------------------------------
    // Switching off first empties the hand; then the movement controller and the agent follow.
    void EnableCharacterController(bool isEnabled);
    // Switches the camera, the movement controller, the agent and this component; the camera
    // object is deactivated (taking its audio listener along) only when switching off with
    // disableAudioListener.
    void SetEnabled(bool isEnabled, bool disableAudioListener);
    // A scene arrival: the guidance arrow is hidden and the interaction target dropped.
    void OnSceneChanged();

    // --- Parts of the rig ---------------------------------------------------------------------
    // The house of the world scene, set by the world registry; null elsewhere.
    game::PlayerHouse* PlayerHouse() const;
    void SetPlayerHouse(game::PlayerHouse* house);
    game::PlayerController* PlayerController() const;
    engine::Camera* Camera() const;
    game::PlayerNavigation* PlayerNavigation() const;
    game::PlacementController* PlacementController() const;
    game::TouchPad* TouchPad() const;
    // Within the property box of the house; false without a house.
    bool IsInsideProperty() const;

    // --- Interaction --------------------------------------------------------------------------
    // The current interaction target, or null.
    IInteractable* InteractionObject() const;
    // Ends the current interaction (the target is told once) and clears it.
    void StopInteractionWithObject();
    // Starts an interaction with ob: refused inside the cooldown or at or beyond the range.
    void InteractWithObject(IInteractable& ob);

    // --- Hand ----------------------------------------------------------------------------------
    // The item in the hand, or null.
    Item* HandItem() const;
    // Puts item into the hand (null empties it): the hand channel is raised, the previous item
    // goes back into the inventory, furniture starts its placement.
    void SetHandItem(Item* item);
    // Walking speed: the leash speed while leading a pet, else the default.
    void SetLeashSpeed(bool isLeashSpeed);
    // Tilts the hand for a charged throw; power 0..1 (clamped).
    void SetThrowPower(float power);
    // Throws the held throwable along the camera's forward with power 0..1.
    void Throw(float power);

    // --- Currencies ----------------------------------------------------------------------------
    int PrimaryCurrency() const { return _primaryCurrency; }
    // Coins += difference; earnings and spendings join the lifetime totals; the coins channel
    // is raised even for 0.
    void UpdatePrimaryCurrency(int difference);
    int SecondaryCurrency() const { return _secondaryCurrency; }
    // Stores the diamonds and raises the diamonds channel.
    void SetSecondaryCurrency(int diamonds);
    // Lifetime totals by source; they only grow.
    void AddCoinsEarnedPoops(int coins) { _coinsEarnedPoops += coins; }
    void AddCoinsEarnedQuests(int coins) { _coinsEarnedQuests += coins; }
    void AddCoinsSpendFood(int coins) { _coinsSpendFood += coins; }
    void AddCoinsSpendTreats(int coins) { _coinsSpendTreats += coins; }

    // --- Player record -------------------------------------------------------------------------
    // The pose to save: in front of the shop's exit while the shop scene is loaded, else the
    // player's own.
    TransformSave SavTransformSave() const;
    void SetSavTransformSave(const TransformSave& pose);
    int SavPrimaryCurrency() const { return _primaryCurrency; }
    // Stores the coins and raises the coins channel; the totals stay.
    void SetSavPrimaryCurrency(int coins);
    int CurrentTutorialStep() const { return _currentTutorialStep; }
    void SetCurrentTutorialStep(int step) { _currentTutorialStep = step; }
    bool IsTutorialCompleted() const { return _isTutorialCompleted; }
    void SetIsTutorialCompleted(bool completed) { _isTutorialCompleted = completed; }
    const platform::DateTime& LastDailyRewardDateTime() const { return _lastDailyRewardDateTime; }
    // Poops handed in since the last poop ad reward offer.
    int CollectedPoopsRewardAmount() const { return _collectedPoopsRewardAmount; }
    void SetCollectedPoopsRewardAmount(int amount) { _collectedPoopsRewardAmount = amount; }
    // Total play time, seconds. Restoring it re-arms the next play-time milestone for it.
    float SavGameplayDuration() const { return _gameplayDuration; }
    void SetSavGameplayDuration(float seconds);
    // The lifetime coin totals; only the player record sets them back.
    int SavTotalCoinsEarned() const { return _totalCoinsEarned; }
    int SavTotalCoinsSpend() const { return _totalCoinsSpend; }
    int SavCoinsEarnedPoops() const { return _coinsEarnedPoops; }
    int SavCoinsEarnedQuests() const { return _coinsEarnedQuests; }
    int SavCoinsSpendFood() const { return _coinsSpendFood; }
    int SavCoinsSpendTreats() const { return _coinsSpendTreats; }

    // Play time, then furniture placement or tap selection, then the range check.
    void Update() override;

    static void Describe(engine::TypeBuilder<Player>& t);

private:
    void RunPlacement(bool isInteractUp);
    void SelectTapTarget(bool isInteractUp);
    void DropTargetOutOfRange();
    // The target the tap ray hits first, or null when it hits nothing or no target.
    IInteractable* TargetUnderTouch() const;
    float DistanceTo(const IInteractable& target) const;
    void PlaceInHand(Item& item);
    void ResetThrowValues();
    void RaiseCoins() const;
    void RaiseDiamonds() const;
    // Play time grows; a milestone it passes sends its user-stats event and arms the next one.
    void AdvancePlayTime(float deltaTime);
    void CheckNextStatsEvent(float gameplayDuration);
    void SendUserStats(const AnalyticStatsStage& stage) const;

    engine::Ref<engine::GameObject> _camera;
    engine::Ref<game::PlayerController> _playerController;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<game::TouchPad> _touchPad;
    engine::LayerMask _interactionMask;
    float _interactionRange = 5.0f;
    engine::Ref<game::PlacementController> _placementController;
    engine::Ref<engine::GameObject> _itemHand;
    engine::Ref<engine::GameObject> _handRotation;
    engine::Ref<Item> _handItem;
    engine::Vector3 _maximalRotation;
    float _defaultSpeed = 3.5f;
    float _leashSpeed = 2.0f;
    ItemEvent* _throwEvent = nullptr;
    ItemEvent* _handEvent = nullptr;
    engine::Ref<game::PlayerNavigation> _playerNavigation;
    engine::Ref<game::PlayerHouse> _playerHouse;
    GameEvent* _updatePrimaryCurrencyGameEvent = nullptr;
    GameEvent* _updateSecondaryCurrencyGameEvent = nullptr;
    int _primaryCurrency = 0;
    int _secondaryCurrency = 0;
    const AnalyticStatsData* _analyticStatsData = nullptr;
    bool _hasNextStatsEvent = false;
    // Points into the milestone asset, which outlives the player.
    const AnalyticStatsStage* _currentStatsStage = nullptr;
    float _gameplayDuration = 0.0f;
    int _totalCoinsEarned = 0;
    int _totalCoinsSpend = 0;
    int _coinsEarnedPoops = 0;
    int _coinsEarnedQuests = 0;
    int _coinsSpendFood = 0;
    int _coinsSpendTreats = 0;
    engine::Ref<ThrowableItem> _throwableItem;
    // The target is a component; held weakly so a destroyed target reads as none.
    engine::Ref<engine::Component> _interactionObject;
    float _interactionCooldown = 0.25f;
    float _interactionTimer = 0.0f;
    platform::DateTime _lastDailyRewardDateTime;
    int _collectedPoopsRewardAmount = 0;
    // Kept here until the tutorial keeps its own state; the player record saves them.
    int _currentTutorialStep = 0;
    bool _isTutorialCompleted = false;
};

}  // namespace game
