#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/object/Object.h"

namespace engine {

class Animator;

// Game code attached to an animator state in content ({"type": "PuppyGrowthSMB", ...fields}).
// Each animator gets its own instance of every behaviour of its controller, so a behaviour may
// remember things between enter and exit. The animator calls these during its animation step.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // Every animation step while the state plays, also while it blends in or out.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace engine
