/*
 * Overrides the head's local rotation after the animator has posed it, through a callback
 * registered with the animation service. LateUpdate stores the pose left from before, the callback
 * stores the animator's pose, and Look or Release blends from these by _rotationTime, the weight
 * they share. Look raises that weight and Release lowers it, so switching control on or off midway
 * continues from the current weight.
 */
#include "game/pets/presentation/HeadRotation.h"

#include "engine/anim/AnimationService.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace game {
namespace {

// With a rotation speed of 2, blending in takes 0.5 s and this factor makes the release take 1 s.
constexpr float RELEASE_SLOWDOWN = 0.5f;

}  // namespace

void HeadRotation::SetLookAtTarget(engine::Transform* target) {
    _lookAtTarget = engine::Ref<engine::GameObject>(target ? &target->Owner() : nullptr);
}

engine::Transform* HeadRotation::Head() const {
    engine::GameObject* head = _head.Get();
    return head ? &head->GetTransform() : nullptr;
}

// The authored parent object takes precedence over the head's actual parent in the hierarchy.
engine::Quaternion HeadRotation::ParentRotation(const engine::Transform& head) const {
    if (const engine::GameObject* parent = _headParent.Get()) return parent->GetTransform().Rotation();
    return head.Parent() ? head.Parent()->Rotation() : engine::Quaternion::Identity();
}

void HeadRotation::Awake() {
    if (engine::AnimationService* animation = engine::AnimationService::Current()) {
        // The callback captures this, so OnDestroy has to remove it before the component is gone.
        animation->AddAfterAnimation(*this, [this] { AfterAnimation(); });
    }
}

// Converted once: later changes to _eulerOffset do not reach the look rotation.
void HeadRotation::Start() { _rotationOffset = engine::Quaternion::Euler(_eulerOffset); }

void HeadRotation::LateUpdate() {
    if (const engine::Transform* head = Head()) _frameStartRotation = head->LocalRotation();
}

void HeadRotation::OnDestroy() {
    if (engine::AnimationService* animation = engine::AnimationService::Current()) animation->RemoveAfterAnimation(*this);
}

void HeadRotation::AfterAnimation() {
    engine::Transform* head = Head();
    if (!head) return;
    const float seconds = engine::Runtime::Get().GetTime().DeltaTime();
    // This must be read before Look or Release writes the head, or the blend would start from its
    // own result.
    _animatorRotation = head->LocalRotation();
    if (_controlHead) {
        Look(*head, seconds);
    } else if (_rotationTime > 0.0f) {
        Release(*head, seconds);
    }
}

void HeadRotation::Look(engine::Transform& head, float seconds) {
    const engine::GameObject* target = _lookAtTarget.Get();
    // Without a target the head keeps the animated pose and the weight stays where it was.
    if (!target) return;
    const engine::Vector3 toTarget = target->GetTransform().Position() - head.Position();
    // A target exactly at the head gives no direction to look in.
    if (toTarget.SqrMagnitude() <= 0.0f) return;
    // The look rotation is in world space; the inverse of the parent's rotation brings it into the
    // head's local space, and the offset is then applied in the head's own axes.
    _expectedRotation = engine::Quaternion::Inverse(ParentRotation(head)) * engine::Quaternion::LookRotation(toTarget) *
                        _rotationOffset;
    _rotationTime = std::min(1.0f, _rotationTime + seconds * _rotationSpeed);
    const float angle = engine::Quaternion::Angle(_expectedRotation, engine::Quaternion::Identity());
    // Past the critical angle the head turns only part of the way, as far as a neck allows.
    if (angle > _criticalAngle) {
        // The angle is measured from the parent's axes, while the turn starts from the animated
        // pose: at 120 degrees with a limit of 60 the head goes 60 / 120, half of the way.
        _expectedRotation = engine::Quaternion::Slerp(head.LocalRotation(), _expectedRotation, _criticalAngle / angle);
    }
    head.SetLocalRotation(_rotationTime >= 1.0f ? _expectedRotation
                                                : engine::Quaternion::Slerp(_animatorRotation, _expectedRotation, _rotationTime));
}

void HeadRotation::Release(engine::Transform& head, float seconds) {
    _rotationTime = std::max(0.0f, _rotationTime - seconds * _rotationSpeed * RELEASE_SLOWDOWN);
    // At weight 1 the head stays at the earlier pose, at 0.25 it goes three quarters of the way to
    // the animator's, and at 0 it is there and AfterAnimation stops calling Release.
    head.SetLocalRotation(engine::Quaternion::Slerp(_frameStartRotation, _animatorRotation, 1.0f - _rotationTime));
}

void HeadRotation::Describe(engine::TypeBuilder<HeadRotation>& t) {
    t.Field("_head", &HeadRotation::_head)
        .Field("_headParent", &HeadRotation::_headParent)
        .Field("_eulerOffset", &HeadRotation::_eulerOffset)
        .Field("_criticalAngle", &HeadRotation::_criticalAngle).Range(0, 180)
        .Field("_rotationSpeed", &HeadRotation::_rotationSpeed).Min(0)
        .Field("ControlHead", &HeadRotation::_controlHead)
        .Field("_lookAtTarget", &HeadRotation::_lookAtTarget);
}

}  // namespace game
