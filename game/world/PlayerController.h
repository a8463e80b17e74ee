#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/MotionCurve.h"

namespace engine {
class AudioSource;
class Camera;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AudioClipHolder;

// Walking and look of the player: the joystick axes walk it on the navigation mesh, the look
// pad's axes turn the body and tilt the camera, the camera bobs and footsteps play (splashing in
// water). Off the mesh nothing moves, turns or sounds.
class PlayerController : public engine::Component {
public:
    // The look: degrees per unit of the look axes, the camera's pitch limits and smoothing.
    struct LookSettings {
        float XSensitivity = 2.0f;
        float YSensitivity = 2.0f;
        bool ClampVerticalRotation = true;
        float MinimumX = -80.0f;  // degrees, pitch
        float MaximumX = 80.0f;
        bool Smooth = false;
        float SmoothTime = 5.0f;  // smoothing factor per second

        static void Describe(engine::TypeBuilder<LookSettings>& t);
    };

    // The camera's bob: a curve over one step cycle, scaled by the ranges.
    struct HeadBobSettings {
        float HorizontalBobRange = 0.1f;  // units
        float VerticalBobRange = 0.1f;    // units
        MotionCurve BobCurve;
        float VerticalToHorizontalRatio = 1.0f;

        static void Describe(engine::TypeBuilder<HeadBobSettings>& t);
    };

    static constexpr const char* LOOK_X_AXIS = "Mouse X";
    static constexpr const char* LOOK_Y_AXIS = "Mouse Y";

    // Speed at full joystick deflection, units per second.
    float MaximalSpeed() const { return _maximalSpeed; }
    void SetMaximalSpeed(float unitsPerSecond) { _maximalSpeed = unitsPerSecond; }
    // The horizontal look sensitivity.
    float TouchSensitivity() const { return _lookSettings.XSensitivity; }
    // Gives both look axes the value.
    void SetTouchSensitivity(float value) {
        _lookSettings.XSensitivity = value;
        _lookSettings.YSensitivity = value;
    }
    // This frame's walking speed, units per second.
    float CurrentSpeed() const { return _speed; }
    // The agent stood on the navigation mesh this frame.
    bool IsOnNavMesh() const { return _isOnNavMesh; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PlayerController>& t);

private:
    void Walk(float deltaTime);
    void ProgressStepCycle(float deltaTime);
    void PlayFootStep() const;
    void BobHead(float deltaTime);
    void Look(float deltaTime);
    float StepFactor() const { return _isWalking ? 1.0f : _runstepLenghten; }

    bool _isWalking = true;
    float _maximalSpeed = 3.5f;
    float _runstepLenghten = 0.7f;
    LookSettings _lookSettings;
    bool _useHeadBob = false;
    HeadBobSettings _headBob;
    float _stepInterval = 5.0f;
    AudioClipHolder* _footstepSounds = nullptr;
    AudioClipHolder* _waterFootstepSounds = nullptr;
    engine::Ref<engine::Camera> _camera;

    engine::Vector2 _input;
    engine::Vector3 _moveDir;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Vector3 _velocity;
    float _speed = 0.0f;
    bool _isOnNavMesh = false;
    float _stepCycle = 0.0f;
    float _nextStep = 0.0f;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isInsideWater = false;

    // Head bob: the camera's rest position and the two cycle positions.
    engine::Vector3 _cameraRestPosition;
    float _bobCycleX = 0.0f;
    float _bobCycleY = 0.0f;
    // Look targets, degrees; re-read when code turned the body since the last frame.
    float _targetYaw = 0.0f;
    float _targetPitch = 0.0f;
    engine::Quaternion _writtenBodyRotation;
};

}  // namespace game
