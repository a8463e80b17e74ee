#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace engine {
class Animator;
class CharacterController;
namespace ui {
class Joystick;
}
}  // namespace engine

namespace game {

class PetItem;
class TrackManager;
struct PetSave;

// The runner: carries the raced dog's model round the course, steered by the stick relative to
// its own heading at the top speed of the dog's loyalty level. It jumps, falls, leans to the
// ground under it, drives the model's animator and reports the waypoints, obstacles and camera
// zones it runs into.
class TrackPet : public engine::Component {
public:
    static constexpr const char* SPEED_PARAMETER = "Speed";
    static constexpr const char* ROTATION_PARAMETER = "Rotation";

    float CurrentScale() const { return _currentScale; }
    float MaximalSpeed() const { return _maximalSpeed; }
    float ActualSpeed() const { return _actualSpeed; }
    float ActualRotation() const { return _actualRotation; }
    bool IsJumping() const { return _isJumping; }
    bool IsJumpRequested() const { return _isJump; }
    bool IsMove() const { return _isMove; }
    void SetIsMove(bool isMove) { _isMove = isMove; }

    // Puts the recorded dog's model on the runner, grown and coloured as recorded.
    void InitPet(PetItem& item, const PetSave& record);
    // The jump button.
    void Jump();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<TrackPet>& t);

private:
    engine::Vector2 StickDirection() const;
    void SlowDown(float deltaTime);
    void Turn(engine::Vector2 stick, float magnitude, float deltaTime);
    void UpdateGroundNormal(float deltaTime);
    void Move(float magnitude, float deltaTime);
    void UpdateAnimatorSpeed() const;
    void SetAnimatorFloat(const char* name, float value) const;
    bool IsGrounded() const;

    engine::Ref<TrackManager> _trackManager;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Joystick> _joystickController;
    float _rotationSpeed = 1.0f;
    float _horizontalRotationSpeed = 3.0f;
    float _slowDownSpeed = 10.0f;
    float _turnSpeed = 5.0f;
    float _jumpSpeed = 10.0f;
    float _stickToGroundForce = 10.0f;
    float _gravityMultiplier = 2.0f;
    float _maximalAnimatorSpeed = 4.0f;
    std::vector<float> _petSpeed;
    engine::LayerMask _groundLayerMask = engine::LayerMask::Everything();
    engine::Quaternion _currentRotation = engine::Quaternion::Identity();
    engine::Vector3 _moveDirection;
    engine::Vector3 _upNormal = engine::Vector3::Up();
    float _maximalSpeed = 0.0f;
    float _actualSpeed = 0.0f;
    float _actualRotation = 0.0f;
    float _currentScale = 0.0f;
    bool _isJump = false;
    bool _isJumping = false;
    bool _isMove = false;
};

}  // namespace game
