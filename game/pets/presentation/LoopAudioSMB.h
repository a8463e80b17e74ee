#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/pets/presentation/LoopAudioType.h"

namespace game {

class Pet;

// Loops a voice sound of the owned pet while its state plays (the sleep loop).
class LoopAudioSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

    static void Describe(engine::TypeBuilder<LoopAudioSMB>& t);

private:
    LoopAudioType _type = LoopAudioType::SLEEP;
    engine::Ref<Pet> _pet;
};

}  // namespace game
