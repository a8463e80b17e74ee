#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/presentation/OneShotAudioType.h"

namespace game {

// Plays a voice sound once as its state begins.
class OneShotAudioSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

    static void Describe(engine::TypeBuilder<OneShotAudioSMB>& t);

private:
    OneShotAudioType _type = OneShotAudioType::INTERACT;
};

}  // namespace game
