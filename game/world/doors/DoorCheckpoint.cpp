/*
 * Turns the player's distance and trigger contact into a single door event. The trigger callbacks
 * only record contact; Update measures the distance, arms the door and calls OnDoorEntered, which
 * derived doors override.
 */
#include "game/world/doors/DoorCheckpoint.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/Player.h"

#include <optional>

namespace game {
namespace {

// From the checkpoint to the player, in 3D; none without a player.
std::optional<float> DistanceToPlayer(const engine::Transform& checkpoint) {
    const Player* player = Player::Instance();
    if (!player) return std::nullopt;
    return engine::Vector3::Distance(checkpoint.Position(), player->GetTransform().Position());
}

}  // namespace

void DoorCheckpoint::Start() {
    const std::optional<float> distance = DistanceToPlayer(GetTransform());
    // Without a player the distance is empty, so the door starts disarmed.
    SetEnterEnabled(distance && *distance > _distanceToEnable);
}

void DoorCheckpoint::Update() {
    const std::optional<float> distance = DistanceToPlayer(GetTransform());
    if (!distance) return;
    if (!_isEnterEnabled) {
        if (*distance > _distanceToEnable) SetEnterEnabled(true);
        // Arming ends the update, so a door cannot arm and fire in the same one. With the default
        // distances, a player arriving at 2.0 leaves it disarmed, stepping out to 2.6 arms it, and
        // coming back to 1.4 inside the trigger fires it.
        return;
    }
    if (_isPlayerTriggered && *distance < _distanceToEnter) {
        // Cleared before the call so that standing still does not fire again; the door itself
        // stays armed.
        _isPlayerTriggered = false;
        OnDoorEntered();
    }
}

void DoorCheckpoint::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) _isPlayerTriggered = true;
}

void DoorCheckpoint::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) _isPlayerTriggered = false;
}

bool DoorCheckpoint::IsPlayer(const engine::Collider& collider) {
    return collider.Owner().GetComponent<Player>() != nullptr;
}

void DoorCheckpoint::SetEnterEnabled(bool isEnabled) {
    _isEnterEnabled = isEnabled;
    if (engine::GameObject* particle = _enterParticle.Get()) particle->SetActive(isEnabled);
}

void DoorCheckpoint::Describe(engine::TypeBuilder<DoorCheckpoint>& t) {
    t.Field("_enterParticle", &DoorCheckpoint::_enterParticle)
        .Field("_distanceToEnter", &DoorCheckpoint::_distanceToEnter).Min(0)
        .Field("_distanceToEnable", &DoorCheckpoint::_distanceToEnable).Min(0);
}

}  // namespace game
