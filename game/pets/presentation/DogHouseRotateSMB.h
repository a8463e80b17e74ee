#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace game {

// A dog that went into its house comes out facing the other way.
class DogHouseRotateSMB : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.GetTransform().Rotate({0.0f, 180.0f, 0.0f});
    }

    static void Describe(engine::TypeBuilder<DogHouseRotateSMB>&) {}
};

}  // namespace game
