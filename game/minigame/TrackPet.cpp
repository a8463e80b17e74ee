/*
 * Moves a runner each frame from the stick, a stored jump request and the ground below. InitPet
 * attaches the model and sets the top speed, scale and animator that the frame code uses. While
 * movement is on, Update turns before it moves, because Move follows the transform's forward that
 * Turn has just set. While it is off, only the speed and rotation values ease to zero. The trigger
 * callbacks pass hits on to the manager, the obstacle or the camera.
 */
#include "game/minigame/TrackPet.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Joystick.h"
#include "game/core/PetSave.h"
#include "game/minigame/ObstacleCameraPosition.h"
#include "game/minigame/TrackCamera.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackWaypoint.h"
#include "game/pets/Pet.h"
#include "game/world/items/PetItem.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float GROUND_RAY_LENGTH = 3.0f;
constexpr const char* JUMP_TRIGGER = "Jump";

}  // namespace

void TrackPet::InitPet(PetItem& item, const PetSave& record) {
    const engine::Template* prefab = item.PetPrefab();
    engine::GameObject* model = prefab ? engine::Instantiate(*prefab, engine::Vector3::Zero(),
                                                             engine::Quaternion::Identity(), &GetTransform())
                                       : nullptr;
    Pet* pet = model ? model->GetComponent<Pet>() : nullptr;
    if (!pet) return;
    model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    model->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    // Only the look and the growth of the pet ride along: no needs, no tree, no taps.
    pet->SetEnabled(false);
    if (engine::BehaviorTree* tree = pet->BehaviorTree()) tree->SetEnabled(false);
    pet->SetInteractable(false, false);
    if (record.ColorVariation != pet->ColorVariation()) pet->SetColorVariation(record.ColorVariation);
    // A NaN or infinite experience is skipped and the pet keeps its own. The level and the scale
    // are read further down, after this and the two updates, so keep that order.
    if (std::isfinite(record.Experience)) pet->SetExperience(record.Experience);
    pet->UpdateAdult();
    pet->UpdatePetScaleValues();
    if (!_petSpeed.empty()) {
        // Held inside the list: with three speeds, level 5 takes the last and a negative level the
        // first. The check above is needed because an empty list would give clamp an upper bound
        // of -1.
        const int level = std::clamp(pet->Level(), 0, static_cast<int>(_petSpeed.size()) - 1);
        _maximalSpeed = _petSpeed[static_cast<size_t>(level)];
    }
    _currentScale = pet->CurrentScale();
    _animator = engine::Ref<engine::Animator>(pet->Animator());
}

// Only records the request; Move launches it in the next frame that finds the runner grounded. A
// press during a jump or while movement is off is dropped.
void TrackPet::Jump() {
    if (!_isJumping && _isMove) _isJump = true;
}

// Takes the placed heading as the starting one; without it the first Turn would swing the runner
// to the identity rotation.
void TrackPet::Start() { _currentRotation = GetTransform().Rotation(); }

engine::Vector2 TrackPet::StickDirection() const {
    const engine::ui::Joystick* stick = _joystickController.Get();
    return stick ? stick->Direction() : engine::Vector2::Zero();
}

bool TrackPet::IsGrounded() const {
    const engine::CharacterController* controller = _characterController.Get();
    return controller && controller->IsGrounded();
}

void TrackPet::Update() {
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    if (!_isMove) {
        SlowDown(deltaTime);
        return;
    }
    const engine::Vector2 stick = StickDirection();
    const float magnitude = std::min(stick.Magnitude(), 1.0f);
    if (magnitude == 0.0f) SlowDown(deltaTime);
    Turn(stick, magnitude, deltaTime);
    Move(magnitude, deltaTime);
}

void TrackPet::SlowDown(float deltaTime) {
    const float step = _slowDownSpeed * deltaTime;
    if (_actualRotation != 0.0f) {
        _actualRotation = engine::Mathf::MoveTowards(_actualRotation, 0.0f, step);
        SetAnimatorFloat(ROTATION_PARAMETER, _actualRotation);
    }
    if (_actualSpeed > 0.0f) {
        _actualSpeed = engine::Mathf::MoveTowards(_actualSpeed, 0.0f, step);
        UpdateAnimatorSpeed();
    }
}

void TrackPet::Turn(engine::Vector2 stick, float magnitude, float deltaTime) {
    engine::Vector3 direction = engine::Vector3::Forward();
    if (magnitude > 0.0f) {
        direction = {stick.x, 0.0f, stick.y};
        // The stick steers from the current heading: sideways keeps turning, forward holds it.
        const engine::Quaternion target =
            _currentRotation * engine::Quaternion::LookRotation(direction, engine::Vector3::Up());
        // The target is set from the current heading, so the turn rate follows the stick's angle:
        // at 90 degrees, speed 1 and a frame of 0.02 seconds, the runner turns about 1.8 degrees.
        _currentRotation = engine::Quaternion::Slerp(_currentRotation, target, _rotationSpeed * deltaTime);
    }
    UpdateGroundNormal(deltaTime);
    // The lean is laid over the heading and not stored in it; otherwise it would add up from frame
    // to frame.
    GetTransform().SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), _upNormal) * _currentRotation);
    // The animator gets the stick's angle in radians, so full sideways aims at about 1.57 in size.
    // With no stick the direction is straight ahead and the value eases to zero.
    const float angle = engine::Vector3::SignedAngle(engine::Vector3::Forward(), direction, engine::Vector3::Up());
    _actualRotation = engine::Mathf::Lerp(_actualRotation, angle * engine::Mathf::DEG2RAD, _turnSpeed * deltaTime);
    SetAnimatorFloat(ROTATION_PARAMETER, _actualRotation);
}

void TrackPet::UpdateGroundNormal(float deltaTime) {
    engine::Vector3 normal = engine::Vector3::Up();
    if (IsGrounded()) {
        const auto hit = engine::Physics::Raycast(GetTransform().Position(), engine::Vector3::Down(), GROUND_RAY_LENGTH,
                                                  _groundLayerMask, false);
        if (hit) normal = hit->normal;
    }
    // Limits how fast the lean changes: from level to a 45 degree slope is a distance of about
    // 0.77, which takes about a quarter of a second at the default 3.
    _upNormal = engine::Vector3::MoveTowards(_upNormal, normal, _horizontalRotationSpeed * deltaTime);
}

void TrackPet::Move(float magnitude, float deltaTime) {
    _actualSpeed = _maximalSpeed * magnitude;
    engine::Vector3 velocity = GetTransform().Forward() * _actualSpeed;
    const bool grounded = IsGrounded();
    if (grounded) {
        // A steady downward push keeps the controller in contact with the ground on slopes; it
        // replaces the vertical part of the forward direction.
        velocity.y = -_stickToGroundForce;
        // Grounded again ends a jump; so does a launch that never left the ground, which would
        // otherwise refuse every jump after it.
        _isJumping = false;
        if (_isJump) {
            velocity.y = _jumpSpeed;
            _isJump = false;
            _isJumping = true;
            if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(JUMP_TRIGGER);
        }
    } else {
        // Vertical speed carries over from the last frame so that gravity builds up. The
        // horizontal part comes afresh from heading and stick, so the runner can be steered in the
        // air.
        velocity.y = _moveDirection.y;
        velocity += engine::Physics::Gravity() * _gravityMultiplier * deltaTime;
    }
    _moveDirection = velocity;
    if (engine::CharacterController* controller = _characterController.Get()) controller->Move(velocity * deltaTime);
    UpdateAnimatorSpeed();
}

void TrackPet::UpdateAnimatorSpeed() const {
    // A model of no size still animates: its speed is taken as it is.
    const float speed = _currentScale > 0.0f ? _actualSpeed / _currentScale : _actualSpeed;
    // Speed is measured against body size: 3 at scale 2 plays as 1.5, while 3 at scale 0.5 gives 6
    // and is cut to the default limit of 4.
    SetAnimatorFloat(SPEED_PARAMETER, std::clamp(speed, 0.0f, _maximalAnimatorSpeed));
}

void TrackPet::SetAnimatorFloat(const char* name, float value) const {
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(name, value);
}

void TrackPet::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.Owner();
    TrackManager* manager = _trackManager.Get();
    // The first match wins, so an object that is both a waypoint and a camera zone counts only as
    // a waypoint.
    if (const TrackWaypoint* waypoint = object.GetComponent<TrackWaypoint>()) {
        if (manager) manager->OnWaypointEnter(waypoint->Index());
    } else if (TrackObstacle* obstacle = object.GetComponent<TrackObstacle>()) {
        obstacle->OnObstacleTrigger();
    } else if (const ObstacleCameraPosition* zone = object.GetComponent<ObstacleCameraPosition>()) {
        if (TrackCamera* camera = manager ? manager->TrackCamera() : nullptr) {
            camera->SetPosition(zone->RequiredElevation(), zone->RequiredDistance());
        }
    }
}

void TrackPet::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.Owner();
    // A zone that is also a waypoint did not move the camera on entry, so leaving it does not
    // reset the camera either.
    if (!object.GetComponent<ObstacleCameraPosition>() || object.GetComponent<TrackWaypoint>()) return;
    TrackManager* manager = _trackManager.Get();
    if (TrackCamera* camera = manager ? manager->TrackCamera() : nullptr) camera->ResetPosition();
}

void TrackPet::Describe(engine::TypeBuilder<TrackPet>& t) {
    t.Field("_trackManager", &TrackPet::_trackManager)
        .Field("_characterController", &TrackPet::_characterController)
        .Field("_animator", &TrackPet::_animator)
        .Field("_joystickController", &TrackPet::_joystickController)
        .Field("_rotationSpeed", &TrackPet::_rotationSpeed).Min(0)
        .Field("_horizontalRotationSpeed", &TrackPet::_horizontalRotationSpeed).Min(0)
        .Field("_slowDownSpeed", &TrackPet::_slowDownSpeed).Min(0)
        .Field("_turnSpeed", &TrackPet::_turnSpeed).Min(0)
        .Field("_jumpSpeed", &TrackPet::_jumpSpeed).Min(0)
        .Field("_stickToGroundForce", &TrackPet::_stickToGroundForce).Min(0)
        .Field("_gravityMultiplier", &TrackPet::_gravityMultiplier).Min(0)
        .Field("_maximalAnimatorSpeed", &TrackPet::_maximalAnimatorSpeed).Min(0)
        .Field("_petSpeed", &TrackPet::_petSpeed).Min(0)
        .Field("_groundLayerMask", &TrackPet::_groundLayerMask)
        .Method("Jump", &TrackPet::Jump);
}

}  // namespace game
