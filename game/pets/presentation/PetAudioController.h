#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/pets/presentation/LoopAudioType.h"
#include "game/pets/presentation/OneShotAudioType.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioClipHolder;
class PetBase;

// An animal's voice and footsteps: one-shots (attack, interact, cry, meow) at a pitch for its age,
// the sleep loop with a short fade-out, and footsteps on land or in water from the walk animations.
class PetAudioController : public engine::Component {
public:
    // Plays the set of the kind; a value outside OneShotAudioType throws std::out_of_range
    // naming "oneShotAudioType".
    void PlayOneShotByType(OneShotAudioType type);
    // A random clip of the set once, at the voice pitch for the animal's age; silent without one.
    void PlayOneShot(AudioClipHolder* holder);
    // Loops the kind on the voice; a value outside LoopAudioType throws std::out_of_range naming
    // "loopAudioType".
    void PlayLoop(LoopAudioType type);
    // Fades the voice out over _audioFadeOutDuration seconds and stops it.
    void StopAudio();
    // The next footstep, unless the last one is no more than _minStepDelay seconds old.
    void PlayFootStep();
    // The voice volume, 0..1 (the shop mutes its animals with 0).
    void SetPetVolume(float volume);

    // Without an authored animal, the one this sound player sits under.
    void Awake() override;

    static void Describe(engine::TypeBuilder<PetAudioController>& t);

private:
    void SetVoicePitch();
    void PlaySleepLoop();
    engine::Routine FadeOut();

    engine::Ref<PetBase> _pet;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _footstepAudioSource;
    AudioClipHolder* _attackClipHolder = nullptr;
    AudioClipHolder* _interactClipHolder = nullptr;
    AudioClipHolder* _cryClipHolder = nullptr;
    AudioClipHolder* _meowingClipHolder = nullptr;
    AudioClipHolder* _sleepClipHolder = nullptr;
    AudioClipHolder* _footStepClipHolder = nullptr;
    AudioClipHolder* _waterFootStepClipHolder = nullptr;
    float _minStepDelay = 0.05f;
    float _audioFadeOutDuration = 0.2f;
    float _pitchRandomize = 0.05f;
    float _adultPetPitch = 1.0f;
    float _puppyPetPitch = 1.2f;
    double _lastStepTime = 0.0;
    engine::RoutineId _fade;
    float _volumeBeforeFade = 1.0f;
};

}  // namespace game
