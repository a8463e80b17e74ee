/*
 * Drives the player each frame: Update counts play time, then either runs a furniture placement or
 * turns touches into interactions, so tap selection rests during a placement. A tap becomes a
 * camera ray, and the target it finds is held weakly and told when the interaction starts and
 * ends. An item enters the hand through SetHandItem, which keeps inventory, placement, navigation
 * and the throwable reference in step. Currency changes raise events for their listeners.
 * Restoring the play time arms the analytics milestone that later frames check.
 */
#include "game/world/Player.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/ShopSceneManager.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/ItemEvent.h"
#include "game/pets/PetController.h"
#include "game/services/AnalyticStatsData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/world/IInteractable.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerHouse.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/TouchPad.h"
#include "game/world/doors/ShopDoor.h"
#include "game/world/items/Furniture.h"
#include "game/world/items/PetItem.h"
#include "game/world/items/ThrowableItem.h"
#include "game/world/placement/ItemPlacement.h"
#include "game/world/placement/PlacementController.h"

#include <cmath>

namespace game {
namespace {

// InputService must be registered before the first Update, as the result is dereferenced at once.
engine::InputState& Input() { return engine::Runtime::Get().Service<engine::InputService>()->State(); }

// Accepts null, so a rig that lacks a part can still be switched.
void Switch(engine::Component* component, bool isEnabled) {
    if (component) component->SetEnabled(isEnabled);
}

}  // namespace

// --- Switching ---------------------------------------------------------------------------------

void Player::EnableCharacterController(bool isEnabled) {
    // Goes through SetHandItem rather than just clearing the reference, so a held item returns to
    // the inventory and its running placement ends before movement is switched off.
    if (!isEnabled) SetHandItem(nullptr);
    Switch(PlayerController(), isEnabled);
    Switch(_navMeshAgent.Get(), isEnabled);
}

void Player::SetEnabled(bool isEnabled, bool disableAudioListener) {
    if (engine::GameObject* camera = _camera.Get()) {
        Switch(camera->GetComponent<engine::Camera>(), isEnabled);
        camera->SetActive(isEnabled || !disableAudioListener);
    }
    Switch(PlayerController(), isEnabled);
    Switch(_navMeshAgent.Get(), isEnabled);
    // Qualified with the base class because the two-argument SetEnabled hides the one-argument
    // version.
    Component::SetEnabled(isEnabled);
}

void Player::OnSceneChanged() {
    if (game::PlayerNavigation* navigation = PlayerNavigation()) navigation->HideNavigation();
    // The old scene's targets are gone; a persistent one is told the interaction ended.
    StopInteractionWithObject();
}

// --- Parts of the rig ----------------------------------------------------------------------------

game::PlayerHouse* Player::PlayerHouse() const { return _playerHouse.Get(); }

void Player::SetPlayerHouse(game::PlayerHouse* house) { _playerHouse = house; }

game::PlayerController* Player::PlayerController() const { return _playerController.Get(); }

engine::Camera* Player::Camera() const {
    const engine::GameObject* camera = _camera.Get();
    return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

game::PlayerNavigation* Player::PlayerNavigation() const { return _playerNavigation.Get(); }

game::PlacementController* Player::PlacementController() const { return _placementController.Get(); }

game::TouchPad* Player::TouchPad() const { return _touchPad.Get(); }

bool Player::IsInsideProperty() const {
    const game::PlayerHouse* house = PlayerHouse();
    return house && house->IsInsideProperty(GetTransform().Position());
}

// --- Interaction ---------------------------------------------------------------------------------

IInteractable* Player::InteractionObject() const { return dynamic_cast<IInteractable*>(_interactionObject.Get()); }

void Player::StopInteractionWithObject() {
    IInteractable* current = InteractionObject();
    // Cleared first: a target that ends the interaction from its own stop notice finds none.
    _interactionObject.Reset();
    // Uses the pointer read before the reset, since InteractionObject() returns null by now.
    if (current) Interactor::StopPlayerInteraction(*current, *this);
}

void Player::InteractWithObject(IInteractable& ob) {
    // Both limits are strict: with the defaults, a timer of exactly 0.25 s or a distance of
    // exactly 5 is refused. The negated form also refuses a NaN distance. A refusal leaves the
    // timer and the current target untouched.
    if (!(_interactionTimer > _interactionCooldown) || !(DistanceTo(ob) < _interactionRange)) return;
    // Restarted before the same-target check, so asking again for the current target also begins a
    // new cooldown.
    _interactionTimer = 0.0f;
    if (&ob == InteractionObject()) return;
    StopInteractionWithObject();
    // Stored before Interact runs, so the target already finds itself as InteractionObject() when
    // it is notified. The cast crosses from the interface to the component base, which is what the
    // weak reference can hold.
    _interactionObject = dynamic_cast<engine::Component*>(&ob);
    Interactor::Interact(ob, *this);
}

float Player::DistanceTo(const IInteractable& target) const {
    return engine::Vector3::Distance(target.GetTransform().Position(), GetTransform().Position());
}

void Player::Update() {
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    // Comes before the placement branch because that branch returns early; play time must count
    // while furniture is being placed.
    AdvancePlayTime(deltaTime);
    const bool isInteractUp = Input().GetButtonUp(INTERACT_BUTTON);

    const game::PlacementController* placement = PlacementController();
    if (placement && placement->IsPlacementProcess()) {
        RunPlacement(isInteractUp);
        return;
    }
    // Reached only outside a placement, so the cooldown stands still while one runs.
    _interactionTimer += deltaTime;
    const game::TouchPad* pad = TouchPad();
    // A drag can only end an interaction, while a release can also start one. Frames with neither
    // skip the raycast and keep the current target, subject to the range check below.
    if ((pad && pad->IsDragging()) || isInteractUp) SelectTapTarget(isInteractUp);
    DropTargetOutOfRange();
}

void Player::RunPlacement(bool isInteractUp) {
    // Needs a non-null controller; Update has checked it before calling.
    game::PlacementController& placement = *PlacementController();
    if (isInteractUp && placement.CanPlace()) {
        // Emptied before PlaceObject, so a SetHandItem call made while placing finds no previous
        // item and does not put the placed furniture back into the inventory.
        _handItem.Reset();
        placement.PlaceObject();
        return;
    }
    // Also runs on a release where CanPlace() is false, so a refused confirm simply lets the
    // preview go on following the camera.
    if (const engine::Camera* camera = Camera()) placement.HandlePlacement(camera->GetTransform().Position());
}

void Player::SelectTapTarget(bool isInteractUp) {
    IInteractable* target = TargetUnderTouch();
    // Staying on the current target changes nothing, even on release. When both are null the code
    // falls through to the stop call, which then has no target to tell.
    if (target == InteractionObject() && target) return;
    if (target && isInteractUp) {
        // InteractWithObject ends the old interaction itself once it accepts the new target; if it
        // refuses, the old one goes on.
        InteractWithObject(*target);
        return;
    }
    // Another target while only dragging, or anything that is no target: the touch point left
    // the current one.
    StopInteractionWithObject();
}

IInteractable* Player::TargetUnderTouch() const {
    const engine::Camera* camera = Camera();
    const game::TouchPad* pad = TouchPad();
    if (!camera || !pad) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(pad->CurrentTouchPosition());
    // The length is measured along the camera ray, whereas InteractWithObject measures from the
    // player's position to the target's, so a target hit here can still be refused there.
    const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, _interactionRange, _interactionMask);
    return hit ? hit->gameObject->GetComponent<IInteractable>() : nullptr;
}

void Player::DropTargetOutOfRange() {
    const IInteractable* current = InteractionObject();
    // An interaction target that is also the hand item is exempt from the distance test.
    if (!current || _interactionObject.Get() == HandItem()) return;
    // At exactly the range a running interaction is kept, although a new one would be refused
    // there.
    if (DistanceTo(*current) > _interactionRange) StopInteractionWithObject();
}

// --- Hand ----------------------------------------------------------------------------------------

Item* Player::HandItem() const { return LiveItem(_handItem); }

void Player::SetHandItem(Item* item) {
    // Raised before the hand changes: listeners receive the new item, but HandItem() still returns
    // the old one.
    if (_handEvent) _handEvent->Raise(item);
    // Cleared for every change; PlaceInHand sets it again only if the new item can be thrown.
    _throwableItem.Reset();
    if (Item* previous = HandItem()) {
        previous->HideInInventory();
        game::PlacementController* placement = PlacementController();
        // The old placement has to stop here, before PlaceInHand may start one for the new item.
        if (placement && placement->IsPlacementProcess()) placement->StopPlacement();
    }
    _handItem = item;
    if (game::PlayerNavigation* navigation = PlayerNavigation()) navigation->OnPlayerHandItemChanged(item);
    if (item) PlaceInHand(*item);
}

void Player::PlaceInHand(Item& item) {
    item.Owner().SetActive(true);
    // Furniture is not attached to the hand: the placement controller takes it over. If the
    // controller, the item's placement behaviour or the camera is missing, the item stays active
    // and held without a placement.
    if (dynamic_cast<Furniture*>(&item)) {
        game::PlacementController* placement = PlacementController();
        ItemPlacement* behaviour = item.Owner().GetComponentInChildren<ItemPlacement>(true);
        const engine::Camera* camera = Camera();
        if (placement && behaviour && camera) {
            placement->StartPlacement(camera->GetTransform().Position(), item, *behaviour);
        }
        return;
    }
    // A pet item is activated but neither attached to the hand nor made throwable.
    if (dynamic_cast<PetItem*>(&item)) return;
    if (engine::GameObject* hand = _itemHand.Get()) {
        engine::Transform& transform = item.GetTransform();
        transform.SetParent(&hand->GetTransform(), false);
        transform.SetLocalPosition(engine::Vector3::Zero());
        transform.SetLocalRotation(engine::Quaternion::Euler(item.PlayerHandEulerRotation()));
    }
    // Null for an item that is not throwable, which leaves Throw with nothing to launch.
    _throwableItem = dynamic_cast<ThrowableItem*>(&item);
}

void Player::SetLeashSpeed(bool isLeashSpeed) {
    if (game::PlayerController* controller = PlayerController()) {
        controller->SetMaximalSpeed(isLeashSpeed ? _leashSpeed : _defaultSpeed);
    }
}

void Player::SetThrowPower(float power) {
    if (engine::GameObject* hand = _handRotation.Get()) {
        // Blends from rest to the full tilt: with a maximal rotation of 40 degrees about one axis,
        // power 0.5 tilts by 20 and power 1.5 is clamped to the full 40.
        hand->GetTransform().SetLocalRotation(engine::Quaternion::Slerp(
            engine::Quaternion::Identity(), engine::Quaternion::Euler(_maximalRotation), engine::Mathf::Clamp01(power)));
    }
}

void Player::Throw(float power) {
    // Raised while the item is still in the hand, so listeners learn which one is thrown.
    if (_throwEvent) _throwEvent->Raise(HandItem());
    ThrowableItem* throwable = _throwableItem.Get();
    // Cleared directly instead of through SetHandItem, which would send the thrown item to the
    // inventory and raise the hand event.
    _handItem.Reset();
    const engine::Camera* camera = Camera();
    if (throwable && camera) throwable->Throw(power, camera->GetTransform().Forward());
    ResetThrowValues();
}

void Player::ResetThrowValues() {
    if (engine::GameObject* hand = _handRotation.Get()) hand->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    _handItem.Reset();
    _throwableItem.Reset();
}

// --- Currencies ----------------------------------------------------------------------------------

void Player::UpdatePrimaryCurrency(int difference) {
    _primaryCurrency += difference;
    if (difference > 0) _totalCoinsEarned += difference;
    // The difference is negative here, so subtracting it makes the total grow: -30 adds 30 to the
    // coins spent.
    if (difference < 0) _totalCoinsSpend -= difference;
    RaiseCoins();
}

void Player::SetSecondaryCurrency(int diamonds) {
    // Takes the new balance, not a difference as the coin update does, and no lifetime total
    // follows it.
    _secondaryCurrency = diamonds;
    RaiseDiamonds();
}

void Player::RaiseCoins() const {
    if (_updatePrimaryCurrencyGameEvent) _updatePrimaryCurrencyGameEvent->Raise();
}

// A NaN must not get through: it would fail the "not reached yet" comparison in AdvancePlayTime
// and make a milestone look passed on every frame.
void Player::SetSavGameplayDuration(float seconds) {
    // A play time no clock could have counted (an edited save) starts again from nothing.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    CheckNextStatsEvent(seconds);
    _gameplayDuration = seconds;
}

void Player::AdvancePlayTime(float deltaTime) {
    _gameplayDuration += deltaTime;
    // Nothing is sent until SetSavGameplayDuration has armed a first milestone, since the arming
    // call further down is reached only after one has passed.
    if (!_hasNextStatsEvent || !_currentStatsStage) return;
    // The milestone must be exceeded, not just met: one at 600 s is sent on the first frame above
    // 600.
    if (_gameplayDuration <= _currentStatsStage->RequiredGameplayDuration) return;
    // Sent before re-arming, which replaces the stage pointer. One call sends at most one
    // milestone, however long the frame was.
    SendUserStats(*_currentStatsStage);
    CheckNextStatsEvent(_gameplayDuration);
}

void Player::CheckNextStatsEvent(float gameplayDuration) {
    // The flag and the pointer are set together, and the next stage is requested only when one
    // exists. Missing milestone data disarms both.
    _hasNextStatsEvent = _analyticStatsData && _analyticStatsData->HasNextAnalyticStatsStage(gameplayDuration);
    _currentStatsStage = _hasNextStatsEvent ? _analyticStatsData->GetNextAnalyticStatsStage(gameplayDuration) : nullptr;
}

void Player::SendUserStats(const AnalyticStatsStage& stage) const {
    // Values are matched by position, so their order must follow the declaration of
    // UserStatsValues.
    UserStatsValues values{_gameplayDuration, _totalCoinsEarned, _totalCoinsSpend, _coinsEarnedPoops,
                           _coinsEarnedQuests, _coinsSpendFood,  _coinsSpendTreats, {}};
    const GameManager* hub = GameManager::Instance();
    if (const game::PetController* pets = hub ? hub->PetController() : nullptr) {
        // Every record counts, an empty slot's too; levels are read from the records' experience
        // once the pets carry their level tables, so until then each record stands at level 0.
        values.petLoyaltyLevels.assign(pets->SavedPets().size(), 0);
    }
    AnalyticsEvents::UserStats(stage.EventName, values);
}

void Player::RaiseDiamonds() const {
    if (_updateSecondaryCurrencyGameEvent) _updateSecondaryCurrencyGameEvent->Raise();
}

// --- Player record -------------------------------------------------------------------------------

TransformSave Player::SavTransformSave() const {
    // A save taken in the shop puts the player in front of the shop, where its exit leads.
    const GameManager* hub = GameManager::Instance();
    const ShopSceneManager* shop = hub ? hub->ShopSceneManager() : nullptr;
    if (const ShopDoor* exit = shop ? shop->ExitDoor() : nullptr) {
        // The player's own facing is not saved in this case; the pose gets the identity rotation.
        return TransformSave(exit->TransitionPosition(), engine::Quaternion::Identity());
    }
    return TransformSave(GetTransform());
}

void Player::SetSavTransformSave(const TransformSave& pose) {
    // If the movement controller turns this same transform, its Look notices the foreign rotation
    // and takes over the new yaw instead of turning back.
    GetTransform().SetPositionAndRotation(pose.Position, pose.Rotation);
}

void Player::SetSavPrimaryCurrency(int coins) {
    // Assigned directly, since UpdatePrimaryCurrency would count restored coins as earned: loading
    // 250 coins would add 250 to the lifetime total.
    _primaryCurrency = coins;
    RaiseCoins();
}

void Player::Describe(engine::TypeBuilder<Player>& t) {
    // Each Min(0) belongs to the field just before it. Runtime state such as the house, the hand
    // item, the interaction timer and the lifetime totals is not registered here.
    t.Field("_camera", &Player::_camera)
        .Field("_playerController", &Player::_playerController)
        .Field("_navMeshAgent", &Player::_navMeshAgent)
        .Field("_touchPad", &Player::_touchPad)
        .Field("_interactionMask", &Player::_interactionMask)
        .Field("_interactionRange", &Player::_interactionRange).Min(0)
        .Field("_placementController", &Player::_placementController)
        .Field("_itemHand", &Player::_itemHand)
        .Field("_handRotation", &Player::_handRotation)
        .Field("_maximalRotation", &Player::_maximalRotation)
        .Field("_defaultSpeed", &Player::_defaultSpeed).Min(0)
        .Field("_leashSpeed", &Player::_leashSpeed).Min(0)
        .Field("_throwEvent", &Player::_throwEvent)
        .Field("_handEvent", &Player::_handEvent)
        .Field("_playerNavigation", &Player::_playerNavigation)
        .Field("_updatePrimaryCurrencyGameEvent", &Player::_updatePrimaryCurrencyGameEvent)
        .Field("_updateSecondaryCurrencyGameEvent", &Player::_updateSecondaryCurrencyGameEvent)
        .Field("_primaryCurrency", &Player::_primaryCurrency).Min(0)
        .Field("_secondaryCurrency", &Player::_secondaryCurrency).Min(0)
        .Field("_analyticStatsData", &Player::_analyticStatsData)
        .Field("_interactionCooldown", &Player::_interactionCooldown).Min(0)
        .Method("SetThrowPower", &Player::SetThrowPower)
        .Method("Throw", &Player::Throw)
        .Method("UpdatePrimaryCurrency", &Player::UpdatePrimaryCurrency)
        .Method("SetSecondaryCurrency", &Player::SetSecondaryCurrency);
}

}  // namespace game
