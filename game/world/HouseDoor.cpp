/*
 * Swings a door between two local rotations in a routine and switches its collider and navigation
 * obstacle along with the movement. Open and Close set _isClosed at once and then start Swing, so
 * the flag tells where the door is heading, not where it stands. _movement stays set until the
 * obstacle is released, and StartMovement and StopMovement use it to cancel a running swing.
 */
#include "game/world/HouseDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"

namespace game {

void HouseDoor::WorldInteract(Player& player) {
    if (_isClosed) Open();
    else Close();
    if (PlayerHouse* house = player.PlayerHouse()) house->SetIsSaveHouseData(true);
    // The door acts at once; it never stays the player's target.
    player.StopInteractionWithObject();
}

void HouseDoor::Open() {
    _isClosed = false;
    StartMovement(false);
}

void HouseDoor::Close() {
    _isClosed = true;
    StartMovement(true);
}

void HouseDoor::SetClosed(bool isClosed) {
    // A running swing has to stop first, or its next frame would overwrite the rotation set below.
    StopMovement();
    _isClosed = isClosed;
    _targetRotation = RotationFor(isClosed);
    GetTransform().SetLocalRotation(_targetRotation);
}

// Falls back to the door's own position when no target object is assigned.
engine::Vector3 HouseDoor::DoorTargetPosition() const {
    const engine::GameObject* target = _doorTarget.Get();
    return target ? target->GetTransform().Position() : GetTransform().Position();
}

engine::Quaternion HouseDoor::RotationFor(bool isClosed) const {
    return engine::Quaternion::Euler(isClosed ? _closeRotation : _openRotation);
}

void HouseDoor::StartMovement(bool isClosing) {
    // An interrupted swing leaves its obstacle on; the new one switches it off when it ends.
    if (!_movement.IsNull()) StopRoutine(_movement);
    _targetRotation = RotationFor(isClosing);
    _movement = StartRoutine(Swing(isClosing));
}

engine::Routine HouseDoor::Swing(bool isClosing) {
    SetObstacleEnabled(true);
    SetColliderEnabled(false);
    const AudioClipData* clip = _openDoorClipHolder ? _openDoorClipHolder->GetRandomAudioClip() : nullptr;
    engine::AudioSource* source = _audioSource.Get();
    const auto play = [&] {
        if (source && clip && clip->AudioClip) source->PlayOneShot(clip->AudioClip->Clip(), clip->Volume);
    };
    if (!isClosing) play();
    // Starting from the present rotation lets a swing interrupted halfway turn back without a
    // jump, though it still takes the full duration.
    const engine::Quaternion start = GetTransform().LocalRotation();
    float elapsed = 0.0f;
    while (elapsed <= _openCloseDuration) {
        // With a duration of 2 seconds and 0.5 elapsed, t is 0.25, a quarter of the way. A
        // duration of 0 gives 1 at once and avoids the division.
        const float t = _openCloseDuration > 0.0f ? elapsed / _openCloseDuration : 1.0f;
        GetTransform().SetLocalRotation(engine::Quaternion::Lerp(start, _targetRotation, t));
        co_await engine::NextFrame{};
        elapsed += engine::Runtime::Get().GetTime().DeltaTime();
    }
    if (isClosing) play();
    // The last t in the loop can fall short of 1, so the exact end rotation is set here.
    GetTransform().SetLocalRotation(_targetRotation);
    SetColliderEnabled(true);
    // The collider is already back on, so the door can be tapped during this wait, while IsMoving
    // still returns true.
    co_await engine::WaitSeconds{OBSTACLE_LINGER};
    SetObstacleEnabled(false);
    _movement = {};
}

void HouseDoor::StopMovement() {
    if (_movement.IsNull()) return;
    StopRoutine(_movement);
    _movement = {};
    // A stopped routine never reaches its own last steps, so the collider and the obstacle are put
    // back here.
    SetColliderEnabled(true);
    SetObstacleEnabled(false);
}

void HouseDoor::SetColliderEnabled(bool isEnabled) const {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(isEnabled);
}

void HouseDoor::SetObstacleEnabled(bool isEnabled) const {
    if (engine::NavMeshObstacle* obstacle = _runtimeObstacle.Get()) obstacle->SetEnabled(isEnabled);
}

void HouseDoor::Describe(engine::TypeBuilder<HouseDoor>& t) {
    t.Field("_collider", &HouseDoor::_collider)
        .Field("_doorTarget", &HouseDoor::_doorTarget)
        .Field("_runtimeObstacle", &HouseDoor::_runtimeObstacle)
        .Field("_isClosed", &HouseDoor::_isClosed)
        .Field("_openCloseDuration", &HouseDoor::_openCloseDuration).Min(0)
        .Field("_closeRotation", &HouseDoor::_closeRotation)
        .Field("_openRotation", &HouseDoor::_openRotation)
        .Field("_audioSource", &HouseDoor::_audioSource)
        .Field("_openDoorClipHolder", &HouseDoor::_openDoorClipHolder)
        .Method("Open", &HouseDoor::Open)
        .Method("Close", &HouseDoor::Close);
}

}  // namespace game
