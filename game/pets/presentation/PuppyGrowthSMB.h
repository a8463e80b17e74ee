#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilder.h"

namespace game {

// The grow-up state leaves the animal an adult in its controller.
class PuppyGrowthSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetBool(ADULT, true);
    }

    static void Describe(engine::TypeBuilder<PuppyGrowthSMB>&) {}

private:
    static constexpr int ADULT = engine::Animator::StringToHash("Adult");
};

}  // namespace game
