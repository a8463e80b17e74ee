#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class TrackPet;

// The chase camera's rig: the root follows the runner, the yaw part turns after its heading, the
// pitch part holds the elevation and the offset part the distance behind and height above.
// Camera zones ease the elevation and distance along a curve.
class TrackCamera : public engine::Component {
public:
    float Distance() const { return _distance; }
    float VerticalOffset() const { return _verticalOffset; }
    bool IsChanging() const { return _isChanging; }

    void SetDistance(float distance, float offset);
    // Eases to an elevation (degrees) and distance, the short way round.
    void SetPosition(float elevation, float distance);
    void ResetPosition() { SetPosition(_elevation, _distance); }
    void UpdateElevation() const;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<TrackCamera>& t);

private:
    engine::Quaternion YawTarget() const;
    engine::Routine ChangePosition(float elevation, float distance);
    void SetPose(float elevation, float distance) const;

    engine::Ref<TrackPet> _target;
    float _rotationSpeed = 1.0f;
    float _followLerpMultiplier = 15.0f;
    float _changePositionDuration = 1.0f;
    engine::AnimationCurve _changePositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::GameObject> _rotationTransform;
    engine::Ref<engine::GameObject> _elevationTransform;
    engine::Ref<engine::GameObject> _distanceTransform;
    float _elevation = 20.0f;
    float _distance = -2.0f;
    float _verticalOffset = 0.4f;
    engine::Quaternion _currentRotation = engine::Quaternion::Identity();
    engine::RoutineId _changeRoutine;
    bool _isChanging = false;
};

}  // namespace game
