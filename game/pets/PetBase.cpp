/*
 * Measures how far a pet really moved and turned since the last measurement and feeds that to its
 * animator, while subclasses supply the movement speed and the tree values. Setup seeds the
 * position, yaw and scale that measuring starts from, Begin enables the tree and listens for its
 * start, and OnBehaviorStart sets the flag that lets Tick work. HandleSlope runs on the fixed step
 * and does not wait for that flag.
 */
#include "game/pets/PetBase.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/presentation/HeadRotation.h"
#include "game/world/Player.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const int SPEED_PARAMETER = engine::Animator::StringToHash("Speed");
const int ROTATION_PARAMETER = engine::Animator::StringToHash("Rotation");

// Yaw changes smaller than this in one measurement count as no turn, so tiny jitter does not reach
// the animator.
constexpr float MIN_TURN_DEGREES = 0.05f;
constexpr float SLOPE_RAY_LENGTH = 1.0f;

float FrameSeconds() { return engine::Runtime::Get().GetTime().DeltaTime(); }

float Yaw(const engine::Transform& transform) { return transform.EulerAngles().y; }

// The signed change between two yaws, the short way round: crossing 0/360 is a small turn, not a spin.
float YawChange(float from, float to) {
    // fmod keeps the sign of the difference, so the result lies between -360 and 360 before the
    // two corrections. From 350 to 10 the difference is -340, which becomes a turn of 20.
    float change = std::fmod(to - from, 360.0f);
    if (change > 180.0f) change -= 360.0f;
    if (change < -180.0f) change += 360.0f;
    return change;
}

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace

engine::Transform* PetBase::LeashPoint() const { return TransformOf(_leashPoint); }
engine::Transform* PetBase::MouthTransform() const { return TransformOf(_mouthTransform); }
engine::NavMeshAgent* PetBase::NavMeshAgent() const { return _navMeshAgent.Get(); }
engine::BehaviorTree* PetBase::BehaviorTree() const { return _behaviorTree.Get(); }
engine::Animator* PetBase::Animator() const { return _animator.Get(); }

// Without these seeds the first measurement would run from the default position to wherever the
// pet stands and read as a burst of speed.
void PetBase::Setup() {
    _currentScale = _adultScale;
    _previousPosition = _currentPosition = GetTransform().Position();
    _previousRotationY = Yaw(GetTransform());
}

void PetBase::Begin() {
    SetInteractable(false, true);
    EnableBehaviour();
    ListenForTreeStart();
    UpdateMovementSpeed();
    UpdateSpeedAndRotation();
}

// A listener id of 0 means none is registered, so a repeated call adds no second one.
void PetBase::ListenForTreeStart() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree || _treeStartListener != 0) return;
    _treeStartListener = tree->AddStartListener([this](engine::BehaviorTree& started) { OnBehaviorStart(started); });
}

void PetBase::EnableBehaviour() {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->EnableBehavior();
}

// The flag is set last, so Tick cannot call UpdateValues before InitBehaviourTreeValues has run.
void PetBase::OnBehaviorStart(engine::BehaviorTree&) {
    SetInteractable(true, true);
    InitBehaviourTreeValues();
    _isBehaviorStarted = true;
}

void PetBase::Tick() {
    if (!_isBehaviorStarted) return;
    UpdateMovementSpeed();
    UpdateSpeedAndRotation();
    UpdateValues();
}

// The listener captures this, so it has to be removed before the pet is gone, or a later tree
// start would call into a dead object.
void PetBase::OnDestroy() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (tree && _treeStartListener != 0) tree->RemoveStartListener(_treeStartListener);
    _treeStartListener = 0;
}

void PetBase::SetInteractable(bool colliderValue, bool navMeshValue) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(colliderValue);
    if (engine::NavMeshAgent* agent = NavMeshAgent()) agent->SetEnabled(navMeshValue);
}

void PetBase::SetInsideWater(bool isInsideWater) {
    _isInsideWater = isInsideWater;
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("IsInsideWater", isInsideWater);
}

game::HeadRotation* PetBase::HeadRotation() const { return _headRotation.Get(); }

void PetBase::ControlHeadRotation(bool isControl) {
    game::HeadRotation* look = HeadRotation();
    if (!look) return;
    if (isControl) {
        const Player* player = Player::Instance();
        const engine::Camera* camera = player ? player->Camera() : nullptr;
        if (camera) look->SetLookAtTarget(&camera->GetTransform());
    }
    look->SetControlHead(isControl);
}

// Does the first two steps of Tick without waiting for the tree. Measuring moves the stored
// position and yaw forward, so a second call in one frame sees only the movement since the first.
void PetBase::UpdateMovementValues() {
    UpdateMovementSpeed();
    UpdateSpeedAndRotation();
}

void PetBase::UpdateSpeedAndRotation() {
    const float deltaTime = FrameSeconds();
    // A frame without time (paused, or the very first) measures no speed rather than dividing by zero.
    const bool timePassed = deltaTime > 0.0f && std::isfinite(deltaTime);
    _currentPosition = GetTransform().Position();
    _actualSpeed = timePassed ? (_currentPosition - _previousPosition).Magnitude() / deltaTime : 0.0f;
    if (!std::isfinite(_actualSpeed)) _actualSpeed = 0.0f;
    _previousPosition = _currentPosition;

    const float yaw = Yaw(GetTransform());
    float target = YawChange(_previousRotationY, yaw);
    if (std::fabs(target) < MIN_TURN_DEGREES) target = 0.0f;
    // The turn value eases towards the target by at most 6 degrees a second, slower once the gap
    // is below 2. From 0 towards 5 in a 0.02 second frame, the gap is capped at 2 and the step is
    // 2 * 3 * 0.02 = 0.12. The min and max below prevent overshooting.
    const float step = std::clamp(std::fabs(_actualRotation - target), 0.0f, 2.0f) * 3.0f * (timePassed ? deltaTime : 0.0f);
    _actualRotation = _actualRotation < target ? std::min(_actualRotation + step, target) : std::max(_actualRotation - step, target);
    _previousRotationY = yaw;

    // Dividing by the scale makes a small pet step faster at the same ground speed: 1.2 units a
    // second at scale 0.6 gives 2. The clamp needs _runAnimationSpeedClamp to be zero or more.
    float animationSpeed = std::clamp(_actualSpeed / _currentScale, 0.0f, _runAnimationSpeedClamp);
    if (_isSwimming) animationSpeed = std::clamp(animationSpeed, SPEED_CLAMP_WHILE_SWIMMING, 100.0f);
    if (engine::Animator* animator = Animator()) {
        animator->SetFloat(SPEED_PARAMETER, animationSpeed);
        animator->SetFloat(ROTATION_PARAMETER, _actualRotation);
    }
}

void PetBase::HandleSlope() {
    if (_slopeLayerMask == engine::LayerMask::Nothing()) return;
    engine::Transform& transform = GetTransform();
    const auto hit = engine::Physics::Raycast(transform.Position(), engine::Vector3::Down(), SLOPE_RAY_LENGTH, _slopeLayerMask, false);
    if (!hit) return;
    OnSlope();
    const engine::Quaternion current = transform.Rotation();
    const engine::Quaternion target = engine::Quaternion::FromToRotation(transform.Up(), hit->normal) * current;
    // Turns only part of the way each step: at 0.02 seconds and the default speed of 4, that is
    // 0.08 of the remaining angle.
    transform.SetRotation(engine::Quaternion::Slerp(current, target, FrameSeconds() * _horizontalRotationSpeed));
}

void PetBase::SetCurrentScale(float scale) {
    // Zero, negative and NaN scales fall back to the adult scale, as UpdateSpeedAndRotation
    // divides by this value.
    _currentScale = scale > 0.0f ? scale : _adultScale;
    GetTransform().SetLocalScale(engine::Vector3(_currentScale, _currentScale, _currentScale));
}

void PetBase::Describe(engine::TypeBuilder<PetBase>& t) {
    t.Field("_petType", &PetBase::_petType)
        .Field("_petState", &PetBase::_petState)
        .Field("_collider", &PetBase::_collider)
        .Field("_navMeshAgent", &PetBase::_navMeshAgent)
        .Field("_behaviorTree", &PetBase::_behaviorTree)
        .Field("_animator", &PetBase::_animator)
        .Field("_headRotation", &PetBase::_headRotation)
        .Field("_runAnimationSpeedClamp", &PetBase::_runAnimationSpeedClamp)
        .Field("_adultScale", &PetBase::_adultScale)
        .Field("_puppyScale", &PetBase::_puppyScale)
        .Field("_level", &PetBase::_level)
        .Field("_experience", &PetBase::_experience)
        .Field("_food", &PetBase::_food)
        .Field("_energy", &PetBase::_energy)
        .Field("_totalEnergy", &PetBase::_totalEnergy)
        .Field("_leashPoint", &PetBase::_leashPoint)
        .Field("_mouthTransform", &PetBase::_mouthTransform)
        .Field("_slopeLayerMask", &PetBase::_slopeLayerMask)
        .Field("_horizontalRotationSpeed", &PetBase::_horizontalRotationSpeed);
}

}  // namespace game
