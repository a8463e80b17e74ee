/*
 * Turns the task's owner towards a target by a limited step each update, until the angle left is
 * below the epsilon. It keeps no state between updates, so a target that moves is followed, and a
 * pet that leaves the standing state ends the turn in failure.
 */
#include "game/pets/behaviour/PetRotateTowards.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"

namespace game {

void PetRotateTowards::Describe(engine::TypeBuilder<PetRotateTowards>& t) {
    t.Field("rotationEpsilon", &PetRotateTowards::_rotationEpsilon)
        .Field("maxLookAtRotationDelta", &PetRotateTowards::_maxLookAtRotationDelta)
        .Field("target", &PetRotateTowards::_target)
        .Field("pet", &PetRotateTowards::_pet);
}

engine::TaskStatus PetRotateTowards::OnUpdate() {
    const Pet* pet = ValueOf(_pet);
    const engine::Transform* target = _target.Value().Get();
    if (!pet || !target || pet->PetState() != PetState::STAND) return engine::TaskStatus::Failure;
    engine::Transform& owner = GetTransform();
    engine::Vector3 direction = target->Position() - owner.Position();
    // The height difference is dropped so that a higher or lower target does not pitch the pet.
    direction.y = 0.0f;
    const engine::Quaternion toOwnerUp = engine::Quaternion::FromToRotation(engine::Vector3::Up(), owner.Up());
    // Tilts the flat direction to fit the owner's own up, so a pet on a slope turns within its own
    // plane.
    const engine::Vector3 facing = toOwnerUp * direction;
    const engine::Quaternion wanted =
        facing.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(facing, owner.Up()) : engine::Quaternion::Identity();
    if (engine::Quaternion::Angle(owner.Rotation(), wanted) < _rotationEpsilon.Value()) return engine::TaskStatus::Success;
    // The limit applies to each update, not to each second.
    owner.SetRotation(engine::Quaternion::RotateTowards(owner.Rotation(), wanted, _maxLookAtRotationDelta.Value()));
    return engine::TaskStatus::Running;
}

void PetRotateTowards::OnReset() {
    // These repeat the defaults in the class, so the two places have to change together.
    ResetTo(_rotationEpsilon, 0.5f);
    ResetTo(_maxLookAtRotationDelta, 1.0f);
    _target.Clear();
    _pet.Clear();
}

}  // namespace game
