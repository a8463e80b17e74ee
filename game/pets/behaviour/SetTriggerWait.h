#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Fires an animator trigger once (none when `paramaterName` is empty), waits until the animator
// has entered `triggerStateName`, then until it stands in `successStateName`.
class SetTriggerWait : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<SetTriggerWait>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Animator* FindAnimator();

    engine::SharedString _paramaterName;
    engine::SharedInt _layer{0};
    engine::SharedString _triggerStateName;
    engine::SharedString _successStateName;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _animatorOwner;
    int _triggerStateHash = 0;
    int _successStateHash = 0;
    bool _triggerFired = false;
    bool _waitingForTriggerState = false;
};

}  // namespace game
