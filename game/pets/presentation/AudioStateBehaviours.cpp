#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/pets/Pet.h"
#include "game/pets/presentation/LoopAudioSMB.h"
#include "game/pets/presentation/OneShotAudioSMB.h"
#include "game/pets/presentation/PetAudioController.h"
#include "platform/log/Log.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

// The animator sits on the model, a part of the animal beside its sound player.
template <class T>
T* OnAnimal(const engine::Animator& animator) {
    return animator.Owner().GetComponentInParent<T>();
}

PetAudioController* SoundPlayerOf(const engine::Animator& animator) {
    const PetBase* animal = OnAnimal<PetBase>(animator);
    return animal ? animal->Owner().GetComponentInChildren<PetAudioController>() : nullptr;
}

PetAudioController* SoundsOf(const Pet* pet) { return pet ? pet->PetAudioController() : nullptr; }

// A kind outside its list in the controller's content is reported, and the frame goes on.
template <class Call>
void Guarded(Call call) {
    try {
        call();
    } catch (const std::out_of_range& error) {
        platform::Log::Warning(std::string("Unknown sound kind: ") + error.what());
    }
}

}  // namespace

void LoopAudioSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Shop pets, strays and residents are not owned pets: they have no loop to play.
    _pet = engine::Ref<Pet>(OnAnimal<Pet>(animator));
    if (PetAudioController* sounds = SoundsOf(_pet.Get())) Guarded([&] { sounds->PlayLoop(_type); });
}

void LoopAudioSMB::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (PetAudioController* sounds = SoundsOf(_pet.Get())) sounds->StopAudio();
}

void LoopAudioSMB::Describe(engine::TypeBuilder<LoopAudioSMB>& t) { t.Field("_type", &LoopAudioSMB::_type); }

void OneShotAudioSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (PetAudioController* sounds = SoundPlayerOf(animator)) {
        Guarded([&] { sounds->PlayOneShotByType(_type); });
    }
}

void OneShotAudioSMB::Describe(engine::TypeBuilder<OneShotAudioSMB>& t) { t.Field("_type", &OneShotAudioSMB::_type); }

}  // namespace game
