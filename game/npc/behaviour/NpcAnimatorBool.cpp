/*
 * A one-shot tree action that writes a configured bool to an animator and finishes in the same
 * update.
 */
#include "game/npc/behaviour/NpcAnimatorBool.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"

namespace game {

void NpcAnimatorBool::Describe(engine::TypeBuilder<NpcAnimatorBool>& t) {
    t.Field("parameter", &NpcAnimatorBool::_parameter).Field("value", &NpcAnimatorBool::_value);
}

engine::TaskStatus NpcAnimatorBool::OnUpdate() {
    // Looked up on each run rather than kept, so an animator replaced between runs is still found.
    engine::Animator* animator = Owner().GetComponentInChildren<engine::Animator>();
    if (!animator) return FailOnce("the owner has no animator");
    animator->SetBool(_parameter.Value(), _value.Value());
    return engine::TaskStatus::Success;
}

}  // namespace game
