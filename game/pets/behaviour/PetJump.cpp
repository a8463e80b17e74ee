/*
 * Moves a pet through the air by setting its position directly. OnStart fixes both ends, the curve
 * and the height of the arc; OnUpdate then waits, runs the jump timer and places the pet with
 * PointAt. Since the ends are fixed at the start, a target that moves later is not followed.
 */
#include "game/pets/behaviour/PetJump.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"

#include <algorithm>
#include <cmath>

namespace game {

void PetJump::Describe(engine::TypeBuilder<PetJump>& t) {
    t.Field("sharedPet", &PetJump::_sharedPet)
        .Field("transformTarget", &PetJump::_transformTarget)
        .Field("jumpWaitTime", &PetJump::_jumpWaitTime)
        .Field("jumpDuration", &PetJump::_jumpDuration)
        .Field("jumpHeightMultiplier", &PetJump::_jumpHeightMultiplier)
        .Field("isEnablePetCollider", &PetJump::_isEnablePetCollider)
        .Field("isEnableNavMeshAgent", &PetJump::_isEnableNavMeshAgent)
        .Field("isStaticHeight", &PetJump::_isStaticHeight)
        .Field("jumpHeight", &PetJump::_jumpHeight)
        .Field("jumpUpCurve", &PetJump::_jumpUpCurve)
        .Field("jumpDownCurve", &PetJump::_jumpDownCurve);
}

void PetJump::OnStart() {
    _waitTimer = 0.0f;
    _jumpTimer = 0.0f;
    Pet* pet = ValueOf(_sharedPet);
    const engine::Transform* target = _transformTarget.Value().Get();
    // Without a pet or a target the task does nothing here and fails on its first update.
    _jumping = pet && target;
    if (!_jumping) return;
    _start = pet->GetTransform().Position();
    _end = target->Position();
    if (engine::Animator* animator = pet->Animator()) animator->SetTrigger("Jump");
    pet->SetInteractable(false, false);
    const float rise = _end.y - _start.y;
    // A level jump counts as a jump down.
    _curve = rise > 0.0f ? &_jumpUpCurve : &_jumpDownCurve;
    const float scale = pet->CurrentScale() > 0.0f ? pet->CurrentScale() : 1.0f;
    // With a rise of 2, a multiplier of 0.2 and a scale of 0.5 the arc is 0.8 high. A level jump
    // gets no arc unless the height is static.
    _height = _isStaticHeight.Value() ? _jumpHeight.Value() : std::fabs(rise) * _jumpHeightMultiplier.Value() / scale;
}

engine::TaskStatus PetJump::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    if (!_jumping || !pet) return engine::TaskStatus::Failure;
    if (_waitTimer < _jumpWaitTime.Value()) {
        _waitTimer += DeltaTime();
        return engine::TaskStatus::Running;
    }
    const float duration = _jumpDuration.Value();
    if (_jumpTimer >= duration) {
        pet->SetInteractable(_isEnablePetCollider.Value(), _isEnableNavMeshAgent.Value());
        return engine::TaskStatus::Success;
    }
    // The clamp makes the last step end exactly on the duration, so the curve is read at its end;
    // Success follows on the next update.
    _jumpTimer = std::clamp(_jumpTimer + DeltaTime(), 0.0f, duration);
    const float s = _curve->Evaluate(duration > 0.0f ? _jumpTimer / duration : 1.0f);
    pet->GetTransform().SetPosition(PointAt(s));
    return engine::TaskStatus::Running;
}

engine::Vector3 PetJump::PointAt(float s) const {
    const float t = std::clamp(s, 0.0f, 1.0f);
    const engine::Vector3 flat = engine::Vector3::Lerp(_start, _end, t);
    // The added height is 0 at both ends and peaks at the full height when s is 0.5, as 4 * (0.5 -
    // 0.25) is 1.
    return {flat.x, flat.y + 4.0f * _height * (s - s * s), flat.z};
}

void PetJump::OnReset() {
    _sharedPet.Clear();
    _transformTarget.Clear();
    _waitTimer = 0.0f;
    _jumpTimer = 0.0f;
}

}  // namespace game
