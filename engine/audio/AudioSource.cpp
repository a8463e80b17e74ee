/*
 * Forwards a component's settings and calls to the runtime's one mixer, remembering the handle of
 * the voice Play last started. The volume, pitch and loop setters store their value and pass it
 * on, so the playing voice follows at once and the next Play starts out the same.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

AudioSystem& System() { return *Runtime::Get().Service<AudioSystem>(); }

}  // namespace

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Mixer().SetVolume(_voice, _volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.0f, AudioMixer::MAX_PITCH);
    Mixer().SetPitch(_voice, _pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Mixer().SetLoop(_voice, _loop);
}

void AudioSource::Play() {
    AudioMixer& mixer = Mixer();
    // Stop first: once _voice is overwritten, a looping sound could no longer be reached from
    // here.
    mixer.Stop(_voice);
    _voice = _clip ? mixer.Play(_clip, {_volume, _pitch, _loop}) : VoiceHandle{};
}

void AudioSource::Stop() {
    Mixer().Stop(_voice);
    _voice = {};
}

bool AudioSource::IsPlaying() const { return Mixer().IsPlaying(_voice); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // The source's volume is multiplied in just once, and no handle is kept: volume 0.5 and scale
    // 0.8 give 0.4, whatever SetVolume does later.
    if (clip) Mixer().PlayOneShot(std::move(clip), std::clamp(volumeScale * _volume, 0.0f, 1.0f));
}

float AudioSource::ListenerVolume() { return Mixer().ListenerVolume(); }

void AudioSource::SetListenerVolume(float volume) { Mixer().SetListenerVolume(std::clamp(volume, 0.0f, 1.0f)); }

AudioMixer& AudioSource::Mixer() { return System().Mixer(); }

AudioRecorder* AudioSource::Recorder() { return System().Recorder(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("_volume", &AudioSource::_volume).Range(0, 1)
        .Field("_pitch", &AudioSource::_pitch).Range(0, AudioMixer::MAX_PITCH)
        .Field("_loop", &AudioSource::_loop);
}

}  // namespace engine
