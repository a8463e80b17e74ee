/*
 * Moves a first-person body over the navigation mesh and turns its view, with footsteps and head
 * bob driven by the same motion. Each Update runs Walk first, because the input, speed and
 * displacement it stores feed the step cycle and the bob. Look comes last, so a turn affects the
 * walking direction from the next frame on. Yaw goes to the body and pitch to the camera, both
 * easing towards stored target angles. Off the mesh all of this pauses, looking included.
 */
#include "game/world/PlayerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/world/Water.h"

#include <cmath>

namespace game {
namespace {

// Start does not use this, but Update does, so InputService must be registered by then.
engine::InputState& Input() { return engine::Runtime::Get().Service<engine::InputService>()->State(); }

// An angle in degrees brought into (-180, 180].
float SignedDegrees(float degrees) {
    // The remainder keeps the sign of the input and lies within (-360, 360), so one correction is
    // enough: 350 becomes -10, -190 becomes 170 and -180 becomes 180.
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) return wrapped - 360.0f;
    if (wrapped <= -180.0f) return wrapped + 360.0f;
    return wrapped;
}

bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so turns below about 0.16 degrees
    // count as equal.
    return std::fabs(engine::Quaternion::Dot(a, b)) > 0.999999f;
}

}  // namespace

void PlayerController::LookSettings::Describe(engine::TypeBuilder<LookSettings>& t) {
    // XSensitivity scales the horizontal look, but MinimumX and MaximumX limit the rotation about
    // the x axis, which is the pitch.
    t.Field("XSensitivity", &LookSettings::XSensitivity)
        .Field("YSensitivity", &LookSettings::YSensitivity)
        .Field("ClampVerticalRotation", &LookSettings::ClampVerticalRotation)
        .Field("MinimumX", &LookSettings::MinimumX)
        .Field("MaximumX", &LookSettings::MaximumX)
        .Field("Smooth", &LookSettings::Smooth)
        .Field("SmoothTime", &LookSettings::SmoothTime);
}

void PlayerController::HeadBobSettings::Describe(engine::TypeBuilder<HeadBobSettings>& t) {
    t.Field("HorizontalBobRange", &HeadBobSettings::HorizontalBobRange)
        .Field("VerticalBobRange", &HeadBobSettings::VerticalBobRange)
        .Field("BobCurve", &HeadBobSettings::BobCurve)
        .Field("VerticalToHorizontalRatio", &HeadBobSettings::VerticalToHorizontalRatio);
}

void PlayerController::Start() {
    // A camera assigned through content wins; the main camera is only the fallback.
    if (!_camera) _camera = engine::Camera::Main();
    _navMeshAgent = GetComponent<engine::NavMeshAgent>();
    _audioSource = GetComponent<engine::AudioSource>();
    // The bob offsets are added to this position, so it must be read before the first BobHead
    // moves the camera.
    if (const engine::Camera* camera = _camera.Get()) _cameraRestPosition = camera->GetTransform().LocalPosition();
    // Overrides whatever value content gave this setting.
    _lookSettings.Smooth = true;
    _writtenBodyRotation = GetTransform().LocalRotation();
    _targetYaw = GetTransform().LocalEulerAngles().y;
    // The targets start at the current pose so the view does not swing on the first frame. The
    // pitch needs its sign: with limits of -90 and 90, an angle of 350 would clamp to 90, while
    // -10 stays.
    if (const engine::Camera* camera = _camera.Get()) _targetPitch = SignedDegrees(camera->GetTransform().LocalEulerAngles().x);
}

void PlayerController::Update() {
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    _isOnNavMesh = agent && agent->IsOnNavMesh();
    if (!_isOnNavMesh) return;
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    Walk(deltaTime);
    ProgressStepCycle(deltaTime);
    if (_useHeadBob) BobHead(deltaTime);
    Look(deltaTime);
}

void PlayerController::Walk(float deltaTime) {
    const engine::InputState& input = Input();
    _input = {input.GetAxis(engine::InputState::HORIZONTAL), input.GetAxis(engine::InputState::VERTICAL)};
    // The speed follows the deflection as it is; only the direction is kept to unit length.
    _speed = _maximalSpeed * _input.Magnitude();
    // Only the direction is shortened. A full diagonal (1, 1) has length 1.41, so at a maximal
    // speed of 3.5 the speed stays about 4.95.
    if (_input.SqrMagnitude() > 1.0f) _input = _input / _input.Magnitude();
    const engine::Transform& body = GetTransform();
    engine::Vector3 direction = body.Forward() * _input.y + body.Right() * _input.x;
    direction.y = 0.0f;
    // Normalised after the vertical part is removed, so a tilted body does not walk slower.
    direction = direction.Normalized();
    _moveDir = {direction.x * _speed, 0.0f, direction.z * _speed};
    // This is the displacement of one frame, not a rate: 3.5 units per second over 0.02 s gives
    // 0.07.
    _velocity = _moveDir * deltaTime;
    if (_velocity.SqrMagnitude() > 0.0f) _navMeshAgent->Move(_velocity);
}

void PlayerController::ProgressStepCycle(float deltaTime) {
    if (_velocity.SqrMagnitude() > 0.0f && _input.SqrMagnitude() > 0.0f) {
        // Grows only while moving, so standing still keeps a half-finished step. If StepFactor()
        // were 1, speed 3.5 over 0.02 s would add (0.07 + 3.5) * 0.02, about 0.071.
        _stepCycle += (_velocity.Magnitude() + _speed * StepFactor()) * deltaTime;
    }
    if (_stepCycle <= _nextStep) return;
    // Counted from the current cycle, not the old threshold: with an interval of 5, a step played
    // at 5.1 sets the next at 10.1.
    _nextStep = _stepCycle + _stepInterval;
    PlayFootStep();
}

void PlayerController::PlayFootStep() const {
    engine::AudioSource* source = _audioSource.Get();
    AudioClipHolder* sounds = _isInsideWater ? _waterFootstepSounds : _footstepSounds;
    const AudioClipData* step = sounds ? sounds->GetNextAudioClip() : nullptr;
    // Any missing piece makes the step silent; the cycle has already moved on.
    if (!source || !step || !step->AudioClip) return;
    source->SetClip(step->AudioClip->Clip());
    source->PlayOneShot(step->AudioClip->Clip(), step->Volume);
}

void PlayerController::BobHead(float deltaTime) {
    engine::Camera* camera = _camera.Get();
    // Standing still leaves the camera at its last offset and keeps both phases, so the bob
    // resumes where it stopped.
    if (!camera || _velocity.SqrMagnitude() <= 0.0f) return;
    const float cycleSpeed = _velocity.Magnitude() + _speed * StepFactor();
    const MotionCurve& curve = _headBob.BobCurve;
    // Starting from the rest position each time keeps the offsets from adding up over frames.
    engine::Vector3 position = _cameraRestPosition;
    position.x += curve.Evaluate(_bobCycleX) * _headBob.HorizontalBobRange;
    position.y += curve.Evaluate(_bobCycleY) * _headBob.VerticalBobRange;
    camera->GetTransform().SetLocalPosition(position);
    // An interval of 0 freezes the phases instead of dividing by zero.
    const float advance = _stepInterval > 0.0f ? cycleSpeed * deltaTime / _stepInterval : 0.0f;
    const float cycleEnd = curve.EndTime();
    _bobCycleX += advance;
    // With a ratio of 2, the vertical phase runs through the curve twice for each horizontal pass.
    _bobCycleY += advance * _headBob.VerticalToHorizontalRatio;
    if (cycleEnd > 0.0f) {
        // Wrapping keeps the remainder: with a curve ending at 1, a phase of 1.05 continues at
        // 0.05. The check above prevents a NaN from a zero-length curve.
        _bobCycleX = std::fmod(_bobCycleX, cycleEnd);
        _bobCycleY = std::fmod(_bobCycleY, cycleEnd);
    }
}

void PlayerController::Look(float deltaTime) {
    engine::Transform& body = GetTransform();
    // The body was turned by code (a save restored, an arrival): look on from there.
    if (!SameRotation(body.LocalRotation(), _writtenBodyRotation)) _targetYaw = body.LocalEulerAngles().y;
    const engine::InputState& input = Input();
    _targetYaw += input.GetAxis(LOOK_X_AXIS) * _lookSettings.XSensitivity;
    _targetPitch -= input.GetAxis(LOOK_Y_AXIS) * _lookSettings.YSensitivity;
    if (_lookSettings.ClampVerticalRotation) {
        // Clamping the target itself means that input past the limit is not stored up and need not
        // be undone before the view turns back.
        _targetPitch = engine::Mathf::Clamp(_targetPitch, _lookSettings.MinimumX, _lookSettings.MaximumX);
    }
    const engine::Quaternion bodyTarget = engine::Quaternion::Euler(0.0f, _targetYaw, 0.0f);
    const engine::Quaternion cameraTarget = engine::Quaternion::Euler(_targetPitch, 0.0f, 0.0f);
    engine::Camera* camera = _camera.Get();
    if (_lookSettings.Smooth) {
        // The share of the remaining angle covered this frame: a SmoothTime of 5 at 0.02 s gives
        // 0.1, and frames of 0.2 s or longer land on the target.
        const float t = engine::Mathf::Clamp01(_lookSettings.SmoothTime * deltaTime);
        body.SetLocalRotation(engine::Quaternion::Slerp(body.LocalRotation(), bodyTarget, t));
        if (camera) {
            engine::Transform& view = camera->GetTransform();
            view.SetLocalRotation(engine::Quaternion::Slerp(view.LocalRotation(), cameraTarget, t));
        }
    } else {
        body.SetLocalRotation(bodyTarget);
        if (camera) camera->GetTransform().SetLocalRotation(cameraTarget);
    }
    // Stores the rotation actually reached, not the target. Otherwise the next frame would take
    // the unfinished turn for an outside change and reset the target yaw to it.
    _writtenBodyRotation = body.LocalRotation();
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    // Colliders without Water leave the flag alone; PlayFootStep reads it to choose the sound set.
    if (other.GetComponent<Water>()) _isInsideWater = true;
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Water>()) _isInsideWater = false;
}

void PlayerController::Describe(engine::TypeBuilder<PlayerController>& t) {
    // The agent and the audio source are absent because Start looks them up on the object. The
    // maximal speed given here lasts until Player::SetLeashSpeed replaces it.
    t.Field("_isWalking", &PlayerController::_isWalking)
        .Field("_maximalSpeed", &PlayerController::_maximalSpeed).Min(0)
        .Field("_runstepLenghten", &PlayerController::_runstepLenghten)
        .Field("_lookSettings", &PlayerController::_lookSettings)
        .Field("_useHeadBob", &PlayerController::_useHeadBob)
        .Field("_headBob", &PlayerController::_headBob)
        .Field("_stepInterval", &PlayerController::_stepInterval)
        .Field("_footstepSounds", &PlayerController::_footstepSounds)
        .Field("_waterFootstepSounds", &PlayerController::_waterFootstepSounds)
        .Field("_camera", &PlayerController::_camera);
}

}  // namespace game
