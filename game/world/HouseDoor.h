#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/IInteractable.h"

namespace engine {
class AudioSource;
class Collider;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class AudioClipHolder;

// A door of the house, or the property's gate: a tap opens a closed one and closes an open one.
// While it swings it cannot be tapped and keeps agents out of the doorway (and for a moment
// after); the opening sound plays at the start, the closing one as it shuts.
class HouseDoor : public engine::Component, public IInteractable {
public:
    // Seconds the obstacle stays on after a swing ended.
    static constexpr float OBSTACLE_LINGER = 0.5f;

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }
    // Toggles the door, marks the house for saving and ends the interaction.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}

    bool IsClosed() const { return _isClosed; }
    // Swings open or shut.
    void Open();
    void Close();
    // Takes the state at once: no swing, sound or obstacle (a loaded save).
    void SetClosed(bool isClosed);
    // Where pets aim to pass the door, world space.
    engine::Vector3 DoorTargetPosition() const;
    // A swing runs.
    bool IsMoving() const { return !_movement.IsNull(); }

    static void Describe(engine::TypeBuilder<HouseDoor>& t);

private:
    void StartMovement(bool isClosing);
    engine::Routine Swing(bool isClosing);
    void StopMovement();
    void SetColliderEnabled(bool isEnabled) const;
    void SetObstacleEnabled(bool isEnabled) const;
    engine::Quaternion RotationFor(bool isClosed) const;

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _doorTarget;
    engine::Ref<engine::NavMeshObstacle> _runtimeObstacle;
    bool _isClosed = true;
    float _openCloseDuration = 1.0f;  // seconds
    engine::Vector3 _closeRotation;   // Euler degrees, local
    engine::Vector3 _openRotation{0.0f, -90.0f, 0.0f};
    engine::Ref<engine::AudioSource> _audioSource;
    AudioClipHolder* _openDoorClipHolder = nullptr;
    engine::Quaternion _targetRotation;
    engine::RoutineId _movement;
};

}  // namespace game
