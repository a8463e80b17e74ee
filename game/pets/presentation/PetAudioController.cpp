/*
 * Plays an animal's sounds through two sources, one for the voice and one for footsteps. One-shots
 * and the sleep loop share the voice source, so each sets the pitch it needs before playing.
 * StopAudio ends the loop with a fade that runs as a routine over several frames, and _fade
 * together with _volumeBeforeFade lets a new loop or a second stop take over from it.
 */
#include "game/pets/presentation/PetAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/SoundClip.h"
#include "game/pets/PetBase.h"

#include <stdexcept>

namespace game {
namespace {

void PlayOnce(engine::AudioSource& source, const AudioClipData* clip) {
    // The volume goes with the one shot, so the source's own volume setting is not changed.
    if (clip && clip->AudioClip) source.PlayOneShot(clip->AudioClip->Clip(), clip->Volume);
}

}  // namespace

void PetAudioController::Awake() {
    // A pet set in the content is kept; the search through the parents is only for when there is
    // none.
    if (!_pet.Get()) _pet = engine::Ref<PetBase>(Owner().GetComponentInParent<PetBase>());
}

void PetAudioController::PlayOneShotByType(OneShotAudioType type) {
    switch (type) {
        case OneShotAudioType::ATTACK: return PlayOneShot(_attackClipHolder);
        case OneShotAudioType::INTERACT: return PlayOneShot(_interactClipHolder);
        case OneShotAudioType::CRY: return PlayOneShot(_cryClipHolder);
        case OneShotAudioType::MEOWING: return PlayOneShot(_meowingClipHolder);
    }
    // Reached only by a number outside the enum; the animation state that calls this catches the
    // exception and logs it.
    throw std::out_of_range("oneShotAudioType");
}

void PetAudioController::PlayOneShot(AudioClipHolder* holder) {
    // The pitch is drawn anew for each one-shot, even if no clip is then found.
    SetVoicePitch();
    engine::AudioSource* source = _audioSource.Get();
    if (source && holder) PlayOnce(*source, holder->GetRandomAudioClip());
}

void PetAudioController::SetVoicePitch() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    const PetBase* pet = _pet.Get();
    // Without a pet the adult pitch is used. A base of 1.2 with a spread of 0.1 gives a pitch
    // between 1.1 and 1.3.
    const float base = pet && pet->IsPuppy() ? _puppyPetPitch : _adultPetPitch;
    source->SetPitch(engine::Runtime::Get().GetRandom().Range(base - _pitchRandomize, base + _pitchRandomize));
}

void PetAudioController::PlayLoop(LoopAudioType type) {
    // Checked first, so an unknown kind throws before the source is changed.
    if (type != LoopAudioType::SLEEP) throw std::out_of_range("loopAudioType");
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->SetLoop(true);
    // One-shots leave their random pitch on this same source, and the loop would otherwise inherit
    // it.
    source->SetPitch(1.0f);
    PlaySleepLoop();
}

void PetAudioController::PlaySleepLoop() {
    engine::AudioSource* source = _audioSource.Get();
    const AudioClipData* clip = _sleepClipHolder ? _sleepClipHolder->GetRandomAudioClip() : nullptr;
    // Returning here leaves a running fade alone, so the old loop still fades out when there is no
    // new clip.
    if (!source || !clip || !clip->AudioClip) return;
    // A loop starting over a fade still running keeps its own volume.
    StopRoutine(_fade);
    // A null handle tells StopAudio that no fade is running, so it reads the volume afresh.
    _fade = {};
    source->SetClip(clip->AudioClip->Clip());
    source->SetVolume(clip->Volume);
    source->Play();
}

void PetAudioController::StopAudio() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // A second stop during a fade starts over from the volume before the first one.
    if (_fade.IsNull()) _volumeBeforeFade = source->Volume();
    StopRoutine(_fade);
    // The handle stays set until the fade ends, which is how a second stop recognises that the
    // current volume is already lowered.
    _fade = StartRoutine(FadeOut());
}

engine::Routine PetAudioController::FadeOut() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) co_return;
    const float startVolume = _volumeBeforeFade;
    float elapsed = 0.0f;
    while (elapsed < _audioFadeOutDuration) {
        // The volume falls in a straight line: from 0.8 over 2 s, it is 0.6 after 0.5 s. The first
        // pass has elapsed at 0 and keeps the full volume.
        source->SetVolume(startVolume * (1.0f - elapsed / _audioFadeOutDuration));
        co_await engine::NextFrame{};
        elapsed += engine::Runtime::Get().GetTime().DeltaTime();
    }
    // The source stops before its volume is restored, or the loop would be heard at full volume
    // again.
    source->Stop();
    _fade = {};
    // Back to the volume it had: a muted animal (the shop's) stays muted after its loop ends.
    source->SetVolume(startVolume);
}

void PetAudioController::PlayFootStep() {
    const double now = engine::Runtime::Get().GetTime().TimeSinceStart();
    // Steps closer together than the delay are dropped, as is one exactly at it, so even with a
    // delay of 0 two calls at the same time give one step.
    if (now - _lastStepTime <= _minStepDelay) return;
    // Stamped before the checks below, so a step that finds no source or clips still starts the
    // delay.
    _lastStepTime = now;
    engine::AudioSource* source = _footstepAudioSource.Get();
    if (!source || !_footStepClipHolder) return;
    const PetBase* pet = _pet.Get();
    // The animal's scale serves as the pitch; without a pet the source keeps the pitch it had.
    if (pet) source->SetPitch(pet->CurrentScale());
    // In water without a water set the step is silent; it does not fall back to the dry one.
    AudioClipHolder* set = pet && pet->IsInsideWater() ? _waterFootStepClipHolder : _footStepClipHolder;
    if (set) PlayOnce(*source, set->GetNextAudioClip());
}

void PetAudioController::SetPetVolume(float volume) {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetVolume(volume);
}

void PetAudioController::Describe(engine::TypeBuilder<PetAudioController>& t) {
    // The limits on the fields below matter to the code above: the fade divides by its duration,
    // and a negative spread would turn the pitch range around.
    t.Field("_pet", &PetAudioController::_pet)
        .Field("_audioSource", &PetAudioController::_audioSource)
        .Field("_footstepAudioSource", &PetAudioController::_footstepAudioSource)
        .Field("_attackClipHolder", &PetAudioController::_attackClipHolder)
        .Field("_interactClipHolder", &PetAudioController::_interactClipHolder)
        .Field("_cryClipHolder", &PetAudioController::_cryClipHolder)
        .Field("_meowingClipHolder", &PetAudioController::_meowingClipHolder)
        .Field("_sleepClipHolder", &PetAudioController::_sleepClipHolder)
        .Field("_footStepClipHolder", &PetAudioController::_footStepClipHolder)
        .Field("_waterFootStepClipHolder", &PetAudioController::_waterFootStepClipHolder)
        .Field("_minStepDelay", &PetAudioController::_minStepDelay).Min(0)
        .Field("_audioFadeOutDuration", &PetAudioController::_audioFadeOutDuration).Above(0)
        .Field("_pitchRandomize", &PetAudioController::_pitchRandomize).Min(0)
        .Field("_adultPetPitch", &PetAudioController::_adultPetPitch).Above(0)
        .Field("_puppyPetPitch", &PetAudioController::_puppyPetPitch).Above(0)
        .Method("PlayFootStep", &PetAudioController::PlayFootStep);
}

}  // namespace game
