/*
 * Runs music, effects and UI sounds through three separate sources. Music changes go through
 * RestartMusicRoutine, which stops the running routine before starting another, so at most one
 * fade drives the music source. ChangeMusic stores the next track in _nextAudioClip, and the
 * routine loads it only after the fade-out has brought the volume to zero. The one-shot methods do
 * nothing when the clip or the source is absent.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/SoundClip.h"

namespace game {
namespace {

// Folds a null entry and an entry without a sound into one null result, so callers have a single
// thing to test.
std::shared_ptr<const engine::AudioClip> ClipOf(const AudioClipData* data) {
    return data && data->AudioClip ? data->AudioClip->Clip() : nullptr;
}

float FrameSeconds() { return engine::Runtime::Get().GetTime().DeltaTime(); }

// How far a fade of `duration` seconds has come after t seconds, 0..1; a fade of no length is done.
float FadeProgress(float t, float duration) { return duration > 0.0f ? t / duration : 1.0f; }

}  // namespace

void AudioManager::SetMusicVolume(float volume) {
    _maximalMusicVolume = volume;
    // During a fade this volume lasts only until the routine's next step, which works from the new
    // ceiling.
    SetSourceVolume(volume);
}

float AudioManager::AudioVolume() const { return engine::AudioSource::ListenerVolume(); }

void AudioManager::SetAudioVolume(float volume) { engine::AudioSource::SetListenerVolume(volume); }

void AudioManager::ChangeMusic() {
    // Without a music set _nextAudioClip keeps its value, and the transition runs with that.
    if (_gameMusicAudioHolder) _nextAudioClip = _gameMusicAudioHolder->GetNextAudioClip();
    StartTransition();
}

void AudioManager::StartTransition() { RestartMusicRoutine(true); }

void AudioManager::StopMusic() { RestartMusicRoutine(false); }

void AudioManager::RestartMusicRoutine(bool playAfter) {
    // The old routine has to stop first, or two fades would both set the volume in the same
    // frames.
    StopRoutine(_musicRoutine);
    _musicRoutine = StartRoutine(MusicRoutine(playAfter));
}

void AudioManager::SetSourceVolume(float volume) const {
    if (engine::AudioSource* music = _musicSource.Get()) music->SetVolume(volume);
}

engine::Routine AudioManager::MusicRoutine(bool playAfter) {
    for (float t = 0.0f; t <= _fadeOutDuration; t += FrameSeconds()) {
        // With a 0.5 second fade and a ceiling of 0.5, t = 0.25 gives (1 - 0.5) * 0.5 = 0.25. A
        // duration of zero still makes one pass at t = 0, with the progress already 1.
        SetSourceVolume((1.0f - FadeProgress(t, _fadeOutDuration)) * _maximalMusicVolume);
        co_await engine::NextFrame{};
    }
    // Frame times rarely add up to the exact duration, so the end value is set outright.
    SetSourceVolume(0.0f);
    if (engine::AudioSource* music = _musicSource.Get()) {
        music->Stop();
        music->SetClip(ClipOf(_nextAudioClip));
    }
    if (!playAfter) co_return;
    co_await engine::NextFrame{};
    // The reference is resolved again, because the source may have gone during the frame waited.
    if (engine::AudioSource* music = _musicSource.Get()) music->Play();
    for (float t = 0.0f; t <= _fadeInDuration; t += FrameSeconds()) {
        SetSourceVolume(FadeProgress(t, _fadeInDuration) * _maximalMusicVolume);
        co_await engine::NextFrame{};
    }
    SetSourceVolume(_maximalMusicVolume);
}

void AudioManager::PlayOneShot(const AudioClipData* audioClipData) {
    engine::AudioSource* effects = _sfxSource.Get();
    std::shared_ptr<const engine::AudioClip> clip = ClipOf(audioClipData);
    // A clip can only come from a non-null entry, so testing it also covers the read of Volume.
    if (effects && clip) effects->PlayOneShot(std::move(clip), audioClipData->Volume);
}

void AudioManager::PlayOneShotUI(AudioClipHolder* audioClipHolder) {
    const double now = engine::Runtime::Get().GetTime().TimeSinceStart();
    // Tested before a clip is picked, so a call held back by the delay leaves the set's last index
    // alone.
    if (!audioClipHolder || now - _lastUIOneShotTime < _uiOneShotDelay) return;
    const AudioClipData* picked = audioClipHolder->GetRandomAudioClip();
    std::shared_ptr<const engine::AudioClip> clip = ClipOf(picked);
    engine::AudioSource* ui = _uiSource.Get();
    if (!clip || !ui) return;
    ui->PlayOneShot(std::move(clip), picked->Volume);
    // Recorded only once a sound was handed to the source; a call that found no clip does not hold
    // back the next one.
    _lastUIOneShotTime = now;
}

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Field("_musicSource", &AudioManager::_musicSource)
        .Field("_sfxSource", &AudioManager::_sfxSource)
        .Field("_uiSource", &AudioManager::_uiSource)
        .Field("_gameMusicAudioHolder", &AudioManager::_gameMusicAudioHolder)
        .Field("_maximalMusicVolume", &AudioManager::_maximalMusicVolume).Range(0, 1)
        .Field("_fadeOutDuration", &AudioManager::_fadeOutDuration).Min(0)
        .Field("_fadeInDuration", &AudioManager::_fadeInDuration).Min(0)
        .Field("_uiOneShotDelay", &AudioManager::_uiOneShotDelay).Min(0)
        .Method("SetWorldMusic", &AudioManager::SetWorldMusic)
        .Method("SetShopMusic", &AudioManager::SetShopMusic)
        .Method("SetAdditionalMusic", &AudioManager::SetAdditionalMusic)
        .Method("StopMusic", &AudioManager::StopMusic)
        .Method("StartMusic", &AudioManager::StartMusic)
        .Method("PlayOneShotUI", &AudioManager::PlayOneShotUI)
        .Method("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Method("SetAudioVolume", &AudioManager::SetAudioVolume);
}

}  // namespace game
