/*
 * Compares the straight-line distance, height included, between two transforms that OnStart stores
 * and OnUpdate reads. OnStart must therefore run before the first OnUpdate.
 */
#include "game/pets/behaviour/WithinTargetDistance.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"

namespace game {

void WithinTargetDistance::Describe(engine::TypeBuilder<WithinTargetDistance>& t) { t.Field("sharedPet", &WithinTargetDistance::_sharedPet)
        .Field("targetTransform", &WithinTargetDistance::_targetTransform)
        .Field("requiredDistance", &WithinTargetDistance::_requiredDistance); }

engine::TaskStatus WithinTargetDistance::OnUpdate() {
    const engine::Transform* pet = _petTransform.Get();
    const engine::Transform* target = _target.Get();
    if (!pet || !target) return engine::TaskStatus::Failure;
    // The distance input is read on each update, unlike the transforms. At its default of 0 the
    // test cannot succeed, since no distance is below zero.
    return engine::Vector3::Distance(pet->Position(), target->Position()) < _requiredDistance.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

void WithinTargetDistance::OnStart() {
    // Without a pet the reference becomes null, and OnUpdate then fails.
    const Pet* pet = ValueOf(_sharedPet);
    _petTransform = pet ? &pet->GetTransform() : nullptr;
    _target = _targetTransform.Value();
}

void WithinTargetDistance::OnReset() {
    _sharedPet.Clear();
    _targetTransform.Clear();
    ResetTo(_requiredDistance, 0.0f);
}

}  // namespace game
