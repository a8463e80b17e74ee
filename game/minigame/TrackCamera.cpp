/*
 * Drives a chase camera through separate transforms for yaw, pitch and view offset. Each
 * LateUpdate eases the yaw toward the target's heading and the root toward its position. Elevation
 * and distance change on their own path: SetPosition starts the ChangePosition routine, which
 * writes them through SetPose frame by frame until the ease is done. SetPosition leaves the stored
 * _elevation and _distance untouched, so ResetPosition can return to them.
 */
#include "game/minigame/TrackCamera.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/minigame/TrackPet.h"

namespace game {
namespace {

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* object = ref.Get();
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace

// Falls back to the current rotation when there is no target or it faces straight up or down, so
// the yaw holds still where no heading exists. Dropping y keeps the target's own pitch out of the
// camera's yaw.
engine::Quaternion TrackCamera::YawTarget() const {
    const TrackPet* target = _target.Get();
    if (!target) return _currentRotation;
    engine::Vector3 forward = target->GetTransform().Forward();
    forward.y = 0.0f;
    if (forward.SqrMagnitude() <= 0.0f) return _currentRotation;
    return engine::Quaternion::LookRotation(forward.Normalized(), engine::Vector3::Up());
}

void TrackCamera::Start() { _currentRotation = YawTarget(); }

void TrackCamera::LateUpdate() {
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    // The factor is a share of the remaining angle, not a fixed speed: at 1.0 and 60 frames per
    // second each frame closes about 1/60 of the gap.
    _currentRotation = engine::Quaternion::Slerp(_currentRotation, YawTarget(), _rotationSpeed * deltaTime);
    if (engine::Transform* yaw = TransformOf(_rotationTransform)) yaw->SetRotation(_currentRotation);
    if (const TrackPet* target = _target.Get()) {
        engine::Transform& root = GetTransform();
        root.SetPosition(engine::Vector3::Lerp(root.Position(), target->GetTransform().Position(),
                                               _followLerpMultiplier * deltaTime));
    }
}

void TrackCamera::SetDistance(float distance, float offset) {
    _distance = distance;
    _verticalOffset = offset;
    if (engine::Transform* view = TransformOf(_distanceTransform)) view->SetLocalPosition({0.0f, offset, distance});
}

void TrackCamera::SetPosition(float elevation, float distance) {
    // The running ease must stop first, or two routines would write the same pitch and distance. A
    // stopped routine does not reach its last line, so the flag is cleared here.
    StopRoutine(_changeRoutine);
    _isChanging = false;
    _changeRoutine = StartRoutine(ChangePosition(elevation, distance));
}

void TrackCamera::SetPose(float elevation, float distance) const {
    if (engine::Transform* pitch = TransformOf(_elevationTransform)) {
        pitch->SetLocalRotation(engine::Quaternion::Euler(elevation, 0.0f, 0.0f));
    }
    if (engine::Transform* view = TransformOf(_distanceTransform)) {
        const engine::Vector3 local = view->LocalPosition();
        // Only z is replaced, which keeps the height offset that SetDistance put in y.
        view->SetLocalPosition({local.x, local.y, distance});
    }
}

engine::Routine TrackCamera::ChangePosition(float elevation, float distance) {
    _isChanging = true;
    const engine::Transform* pitch = TransformOf(_elevationTransform);
    const engine::Transform* view = TransformOf(_distanceTransform);
    // The pitch reads back in 0..360: a view tilted up to -10 comes back as 350, which must ease
    // to 20 through 0, not down through 180.
    const float startElevation = pitch ? pitch->LocalRotation().EulerAngles().x : elevation;
    // From 350 to 20 the signed turn is 30, so half way along a linear curve the pitch is 365, the
    // same as 5.
    const float turn = engine::Mathf::DeltaAngle(startElevation, elevation);
    const float startDistance = view ? view->LocalPosition().z : distance;
    for (float t = 0.0f; t <= _changePositionDuration && _changePositionDuration > 0.0f;
         t += engine::Runtime::Get().GetTime().DeltaTime()) {
        const float k = _changePositionCurve.Evaluate(t / _changePositionDuration);
        SetPose(startElevation + turn * k, engine::Mathf::LerpUnclamped(startDistance, distance, k));
        co_await engine::NextFrame{};
    }
    // The loop may end short of the full duration, or not run at all when the duration is 0, so
    // the exact end pose is set here.
    SetPose(elevation, distance);
    _isChanging = false;
}

void TrackCamera::UpdateElevation() const {
    if (engine::Transform* pitch = TransformOf(_elevationTransform)) {
        pitch->SetLocalRotation(engine::Quaternion::Euler(_elevation, 0.0f, 0.0f));
    }
}

void TrackCamera::Describe(engine::TypeBuilder<TrackCamera>& t) {
    t.Field("_target", &TrackCamera::_target)
        .Field("_rotationSpeed", &TrackCamera::_rotationSpeed).Min(0)
        .Field("_followLerpMultiplier", &TrackCamera::_followLerpMultiplier).Min(0)
        .Field("_changePositionDuration", &TrackCamera::_changePositionDuration).Min(0)
        .Field("_changePositionCurve", &TrackCamera::_changePositionCurve)
        .Field("_rotationTransform", &TrackCamera::_rotationTransform)
        .Field("_elevationTransform", &TrackCamera::_elevationTransform)
        .Field("_distanceTransform", &TrackCamera::_distanceTransform)
        .Field("_elevation", &TrackCamera::_elevation)
        .Field("_distance", &TrackCamera::_distance);
}

}  // namespace game
