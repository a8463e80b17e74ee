/*
 * Writes one bool parameter on the pet's animator and succeeds in the same update. The pet and
 * then its animator are checked in turn, each with its own warning, which tells which of them was
 * missing.
 */
#include "game/pets/behaviour/SetAnimatorBool.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void SetAnimatorBool::Describe(engine::TypeBuilder<SetAnimatorBool>& t) {
    t.Field("sharedPet", &SetAnimatorBool::_sharedPet)
        .Field("parameterName", &SetAnimatorBool::_parameterName)
        .Field("value", &SetAnimatorBool::_value);
}

engine::TaskStatus SetAnimatorBool::OnUpdate() {
    const Pet* pet = ValueOf(_sharedPet);
    if (!pet) return FailOnce(PET_IS_NULL);
    engine::Animator* animator = pet->Animator();
    if (!animator) return FailOnce(ANIMATOR_IS_NULL);
    animator->SetBool(_parameterName.Value(), _value.Value());
    return engine::TaskStatus::Success;
}

}  // namespace game
