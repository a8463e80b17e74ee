/*
 * Fires an animator trigger, then watches one layer until its current state has been the trigger
 * state and after that the success state. OnStart rearms both phases and hashes the state names;
 * OnUpdate fires on its first pass that has an animator and then compares hashes, one phase at a
 * time.
 */
#include "game/pets/behaviour/SetTriggerWait.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/PetBase.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

void SetTriggerWait::Describe(engine::TypeBuilder<SetTriggerWait>& t) {
    t.Field("paramaterName", &SetTriggerWait::_paramaterName)
        .Field("layer", &SetTriggerWait::_layer)
        .Field("triggerStateName", &SetTriggerWait::_triggerStateName)
        .Field("successStateName", &SetTriggerWait::_successStateName);
}

void SetTriggerWait::OnStart() {
    _triggerFired = false;
    _waitingForTriggerState = true;
    _triggerStateHash = engine::Animator::StringToHash(_triggerStateName.Value());
    _successStateHash = engine::Animator::StringToHash(_successStateName.Value());
}

engine::Animator* SetTriggerWait::FindAnimator() {
    // The animator sits on the model below the animal, which the animal's base knows.
    if (_animatorOwner.Get() != &Owner()) {
        // The owner is remembered with the result, so the lookup is repeated only when the task
        // has a different owner.
        _animatorOwner = &Owner();
        const PetBase* pet = GetComponent<PetBase>();
        _animator = pet && pet->Animator() ? pet->Animator() : GetComponent<engine::Animator>();
    }
    return _animator.Get();
}

engine::TaskStatus SetTriggerWait::OnUpdate() {
    engine::Animator* animator = FindAnimator();
    if (!animator) return FailOnce(ANIMATOR_IS_NULL);
    if (!_triggerFired) {
        _triggerFired = true;
        if (!_paramaterName.Value().empty()) animator->SetTrigger(_paramaterName.Value());
    }
    const int current = animator->GetCurrentAnimatorStateInfo(_layer.Value()).shortNameHash;
    if (_waitingForTriggerState) {
        if (current == _triggerStateHash) _waitingForTriggerState = false;
        // Running is returned even in the update that sees the trigger state, so Success comes one
        // update later at the earliest, also when both state names are the same.
        return engine::TaskStatus::Running;
    }
    return current == _successStateHash ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}

}  // namespace game
