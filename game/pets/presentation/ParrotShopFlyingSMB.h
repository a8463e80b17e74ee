#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilder.h"

namespace game {

// A shop parrot's flying state tells its controller it flies, and that it stopped on the way out.
class ParrotShopFlyingSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetBool(IS_FLYING, true);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetBool(IS_FLYING, false);
    }

    static void Describe(engine::TypeBuilder<ParrotShopFlyingSMB>&) {}

private:
    static constexpr int IS_FLYING = engine::Animator::StringToHash("IsFlying");
};

}  // namespace game
