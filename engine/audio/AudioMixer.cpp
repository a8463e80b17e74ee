/*
 * Plays clips on a fixed set of voices and sums them into stereo float output, with one mutex
 * guarding the shared state. A handle pairs a voice's index with its generation, so it goes stale
 * once that voice is released. Time moves through either Mix, which renders samples, or Advance,
 * which only moves positions; both end voices that run out. Play, stop and end events are gathered
 * under the lock and delivered after it is released.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

VoiceSettings Clamped(VoiceSettings settings) {
    settings.volume = Mathf::Clamp01(settings.volume);
    settings.pitch = Mathf::Clamp(settings.pitch, 0.0f, AudioMixer::MAX_PITCH);
    return settings;
}

// A mono clip serves both output channels, since channel 1 is capped to 0. Dividing by 32768 maps
// samples to -1 up to just below 1.
float SampleAt(const AudioClip& clip, int frame, int channel) {
    return clip.samples[static_cast<size_t>(frame) * clip.channels + std::min(channel, clip.channels - 1)] / 32768.0f;
}

}  // namespace

// Runs body under the mutex, then delivers the events it gathered. The listener is copied under
// the lock and called outside it, so it can call back into the mixer without deadlocking.
template <typename Body>
void AudioMixer::Locked(Body body) {
    std::vector<AudioEvent> events;
    EventListener listener;
    {
        const std::lock_guard lock(_mutex);
        body(events);
        if (!events.empty()) listener = _listener;
    }
    if (!listener) return;
    for (const AudioEvent& event : events) listener(event);
}

// Returns a default handle when the clip has nothing to play or all voices are busy; a playing
// voice is never taken over. The clip checks also protect later code, which divides by the sample
// rate and wraps by the frame count.
VoiceHandle AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->FrameCount() == 0 || clip->sampleRate <= 0) return {};
    VoiceHandle handle;
    Locked([&](std::vector<AudioEvent>& events) {
        const auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.active; });
        if (free == _voices.end()) return;
        free->clip = std::move(clip);
        free->settings = Clamped(settings);
        free->frame = 0.0;
        free->active = true;
        const auto index = static_cast<size_t>(free - _voices.begin());
        handle = {static_cast<uint32_t>(index), free->generation};
        events.push_back(MakeEvent(AudioEventKind::Play, index));
    });
    return handle;
}

VoiceHandle AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    return Play(std::move(clip), {volume, 1.0f, false});
}

void AudioMixer::Stop(VoiceHandle voice) {
    Locked([&](std::vector<AudioEvent>& events) {
        // The handle is checked under the same lock as the release, so the voice cannot end in
        // between. A stale handle does nothing and sends no event.
        if (Find(voice) != nullptr) events.push_back(Release(AudioEventKind::Stop, voice.index));
    });
}

void AudioMixer::StopAll() {
    Locked([&](std::vector<AudioEvent>& events) {
        for (size_t i = 0; i < _voices.size(); ++i) {
            if (_voices[i].active) events.push_back(Release(AudioEventKind::Stop, i));
        }
    });
}

bool AudioMixer::IsPlaying(VoiceHandle voice) const {
    const std::lock_guard lock(_mutex);
    return Find(voice) != nullptr;
}

// Like the pitch and loop setters, this ignores a stale handle and sends no event.
void AudioMixer::SetVolume(VoiceHandle voice, float volume) {
    const std::lock_guard lock(_mutex);
    if (Voice* v = Find(voice)) v->settings.volume = Mathf::Clamp01(volume);
}

void AudioMixer::SetPitch(VoiceHandle voice, float pitch) {
    const std::lock_guard lock(_mutex);
    if (Voice* v = Find(voice)) v->settings.pitch = Mathf::Clamp(pitch, 0.0f, MAX_PITCH);
}

void AudioMixer::SetLoop(VoiceHandle voice, bool loop) {
    const std::lock_guard lock(_mutex);
    if (Voice* v = Find(voice)) v->settings.loop = loop;
}

double AudioMixer::Position(VoiceHandle voice) const {
    const std::lock_guard lock(_mutex);
    const Voice* v = Find(voice);
    // Seconds within the clip, not since the start: frame 11025 at 22050 Hz gives 0.5, and a
    // looping voice starts again from near 0.
    return v != nullptr ? v->frame / v->clip->sampleRate : 0.0;
}

int AudioMixer::PlayingCount() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::SetListenerVolume(float volume) {
    const std::lock_guard lock(_mutex);
    _listenerVolume = Mathf::Clamp01(volume);
}

float AudioMixer::ListenerVolume() const {
    const std::lock_guard lock(_mutex);
    return _listenerVolume;
}

double AudioMixer::Time() const {
    const std::lock_guard lock(_mutex);
    return _time;
}

// Moves the clock and the voices without rendering. Half a second at pitch 2 on a 22050 Hz clip
// moves 22050 frames.
void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    Locked([&](std::vector<AudioEvent>& events) {
        _time += seconds;
        for (size_t i = 0; i < _voices.size(); ++i) {
            Voice& voice = _voices[i];
            if (voice.active && Step(voice, seconds * voice.settings.pitch * voice.clip->sampleRate)) {
                events.push_back(Release(AudioEventKind::End, i));
            }
        }
    });
}

void AudioMixer::Mix(float* out, int frames, int sampleRate) {
    // The output is interleaved stereo, two floats a frame. It is cleared first because voices add
    // to it.
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    if (frames <= 0 || sampleRate <= 0) return;
    Locked([&](std::vector<AudioEvent>& events) {
        _time += static_cast<double>(frames) / sampleRate;
        for (size_t i = 0; i < _voices.size(); ++i) {
            Voice& voice = _voices[i];
            if (!voice.active) continue;
            MixVoice(voice, out, frames, sampleRate, voice.settings.volume * _listenerVolume);
            // The voice was active before MixVoice, so being inactive now means it ran out. Its
            // clip is still set, which the End event needs for the name.
            if (!voice.active) events.push_back(Release(AudioEventKind::End, i));
        }
        // Clamped only after all voices are summed: two at 0.75 make 1.5, which becomes 1.
        for (float* sample = out; sample != out + static_cast<size_t>(frames) * 2; ++sample) {
            *sample = std::clamp(*sample, -1.0f, 1.0f);
        }
    });
}

void AudioMixer::SetEventListener(EventListener listener) {
    const std::lock_guard lock(_mutex);
    _listener = std::move(listener);
}

// Expects the mutex to be held. The generation tells a voice reused for another sound from the one
// the handle was given for.
bool AudioMixer::IsLive(VoiceHandle voice) const {
    return voice.index < _voices.size() && _voices[voice.index].active &&
           _voices[voice.index].generation == voice.generation;
}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle voice) { return IsLive(voice) ? &_voices[voice.index] : nullptr; }

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle voice) const {
    return IsLive(voice) ? &_voices[voice.index] : nullptr;
}

// Reads the clip's name, so the voice must still hold its clip.
AudioEvent AudioMixer::MakeEvent(AudioEventKind kind, size_t index) const {
    const Voice& v = _voices[index];
    return {kind, {static_cast<uint32_t>(index), v.generation}, v.clip->name, v.settings.volume, v.settings.pitch,
            v.settings.loop, _time};
}

// The event is made first, while the clip is set and the generation still matches the caller's
// handle. Raising the generation then makes existing handles to this voice stale.
AudioEvent AudioMixer::Release(AudioEventKind kind, size_t index) {
    AudioEvent event = MakeEvent(kind, index);
    Voice& v = _voices[index];
    v.active = false;
    v.clip.reset();
    ++v.generation;
    return event;
}

// Moves the position and returns true when a voice that does not loop has run out.
bool AudioMixer::Step(Voice& voice, double frames) {
    const double length = voice.clip->FrameCount();
    voice.frame += frames;
    if (voice.frame < length) return false;
    if (!voice.settings.loop) return true;
    // The remainder keeps the overshoot: position 101.5 in a clip of 100 frames becomes 1.5. It
    // also copes with steps longer than the whole clip.
    voice.frame = std::fmod(voice.frame, length);
    return false;
}

// Reads the clip with linear interpolation at pitch-scaled speed, so pitch resamples as it plays.
// A voice that runs out is left inactive (Mix releases it).
void AudioMixer::MixVoice(Voice& voice, float* out, int frames, int sampleRate, float gain) {
    const AudioClip& clip = *voice.clip;
    const int length = clip.FrameCount();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 a frame in 44100 Hz
    // output.
    const double step = voice.settings.pitch * clip.sampleRate / static_cast<double>(sampleRate);
    for (int i = 0; i < frames; ++i) {
        const int at = static_cast<int>(voice.frame);
        // After the last frame a looping voice blends towards frame 0, which hides the seam.
        // Otherwise the last frame is paired with itself, so no read goes past the end.
        const int next = at + 1 < length ? at + 1 : (voice.settings.loop ? 0 : at);
        const auto t = static_cast<float>(voice.frame - at);
        for (int channel = 0; channel < 2; ++channel) {
            const float a = SampleAt(clip, at, channel);
            const float b = SampleAt(clip, next, channel);
            out[i * 2 + channel] += (a + (b - a) * t) * gain;
        }
        // Leaves the rest of the buffer to the other voices. The clip is not dropped here, as Mix
        // still needs it for the event.
        if (Step(voice, step)) {
            voice.active = false;
            return;
        }
    }
}

}  // namespace engine
