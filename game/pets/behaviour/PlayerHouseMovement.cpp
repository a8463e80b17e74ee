/*
 * Sends the pet to a random point in or around the player's house, with a first leg to a door when
 * one has to be checked. OnStart picks the speed, resets the trip's state and draws the first
 * destination; OnUpdate times the trip and, once at an open door, draws the point beyond it. Both
 * draw through Draw and DrawPoint, which read the door flags, so the flags must be set before
 * drawing.
 */
#include "game/pets/behaviour/PlayerHouseMovement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "game/world/HouseDoor.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"

namespace game {
namespace {

const PlayerHouse* TheHouse() {
    const Player* player = Player::Instance();
    return player ? player->PlayerHouse() : nullptr;
}

}  // namespace

void PlayerHouseMovement::Describe(engine::TypeBuilder<PlayerHouseMovement>& t) {
    t.Base<engine::NavMovement>()
        .Field("moveSpeed", &PlayerHouseMovement::_moveSpeed)
        .Field("walkSpeed", &PlayerHouseMovement::_walkSpeed)
        .Field("walkProbability", &PlayerHouseMovement::_walkProbability)
        .Field("moveInside", &PlayerHouseMovement::_moveInside)
        .Field("disableFloorMovement", &PlayerHouseMovement::_disableFloorMovement)
        .Field("checkHouseDoors", &PlayerHouseMovement::_checkHouseDoors)
        .Field("storeHouseDoor", &PlayerHouseMovement::_storeHouseDoor)
        .Field("targetRetries", &PlayerHouseMovement::_targetRetries)
        .Field("maximalDuration", &PlayerHouseMovement::_maximalDuration);
}

void PlayerHouseMovement::OnStart() {
    NavMovement::OnStart();
    // One roll holds for the whole run: with the defaults, a roll of 0.4 is below 0.65 and walks
    // at 1.0, a roll of 0.8 moves at 2.5.
    const bool walks = GetRandom().Value() < _walkProbability.Value();
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(walks ? _walkSpeed.Value() : _moveSpeed.Value());
    _currentDuration = 0.0f;
    _isDoorChecked = false;
    _doorToCheck = nullptr;
    const PlayerHouse* house = TheHouse();
    // Doors count only for a pet that starts inside and is sent out. DrawPoint reads this flag, so
    // it is set before the Draw below.
    _isCheckHouseDoor = house && _checkHouseDoors.Value() && !_moveInside.Value() &&
                        house->IsInsideHouse(GetTransform().Position());
    _isDestinationFound = house && Draw(*house);
}

std::optional<engine::Vector3> PlayerHouseMovement::DrawPoint(const PlayerHouse& house) {
    const engine::Vector3 here = GetTransform().Position();
    // Once the door is checked, or when the house has no nearest door, the draw falls through to a
    // random point.
    if (_isCheckHouseDoor && !_isDoorChecked) {
        if (HouseDoor* door = house.GetNearestDoor(here)) {
            _doorToCheck = door;
            _storeHouseDoor.SetValue(door);
            return door->DoorTargetPosition();
        }
    }
    std::optional<engine::Vector3> point = _moveInside.Value() ? house.GetRandomInsidePoint() : house.GetRandomOutsidePoint();
    // A pet upstairs stays upstairs.
    if (point && _disableFloorMovement.Value() && house.IsInsideHouse(here)) point->y = here.y;
    return point;
}

bool PlayerHouseMovement::Draw(const PlayerHouse& house) {
    // The value counts attempts in all, so the default 1 means a single draw, and 0 finds nothing
    // and fails the trip.
    for (int attempt = 0; attempt < _targetRetries.Value(); ++attempt) {
        const std::optional<engine::Vector3> point = DrawPoint(house);
        if (point && SamplePosition(*point) && SetDestination(*point)) return true;
    }
    return false;
}

engine::TaskStatus PlayerHouseMovement::OnUpdate() {
    if (!_isDestinationFound) return engine::TaskStatus::Failure;
    _currentDuration += DeltaTime();
    // Running out of time is a Success, even on the way to a door. The clock is not restarted for
    // the second leg, so both legs share the one limit.
    if (_currentDuration > _maximalDuration.Value()) return engine::TaskStatus::Success;
    if (!HasArrived()) return engine::TaskStatus::Running;
    if (!_isCheckHouseDoor || _isDoorChecked) return engine::TaskStatus::Success;
    // Set before the second Draw, or DrawPoint would choose the nearest door again.
    _isDoorChecked = true;
    // Without a door to pass (none found, or gone) the pet went straight to its point outside.
    const HouseDoor* door = _doorToCheck.Get();
    if (!door) return engine::TaskStatus::Success;
    if (door->IsClosed()) return engine::TaskStatus::Failure;
    const PlayerHouse* house = TheHouse();
    // When this draw fails the task still returns Running; the first check of the next update
    // turns it into Failure.
    _isDestinationFound = house && Draw(*house);
    return engine::TaskStatus::Running;
}

}  // namespace game
