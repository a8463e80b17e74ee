#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A playing sound. Generational: once its voice finishes or stops, the handle reads as stopped
// for good, even after the voice is reused. The default handle is never playing.
struct VoiceHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool operator==(const VoiceHandle&) const = default;
};

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, 0..MAX_PITCH; 2 plays an octave up in half the time
    bool loop = false;
};

enum class AudioEventKind {
    Play,
    Stop,  // stopped by a call
    End,   // a one-shot ran out
};

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    VoiceHandle voice;
    std::string clip;
    float volume = 0.0f;
    float pitch = 0.0f;
    bool loop = false;
    double time = 0.0;  // the mixer's clock, seconds
};

// The voices the game plays, mixed to stereo. Thread-safe: the game calls it on the main thread
// while an audio thread may call Mix. Events go to the listener on the thread that caused them,
// after the mixer's lock is released.
class AudioMixer {
public:
    static constexpr size_t MAX_VOICES = 64;
    static constexpr float MAX_PITCH = 8.0f;
    using EventListener = std::function<void(const AudioEvent&)>;

    // Starts a voice; the default handle when the clip is null or empty or every voice is busy.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {});
    // Plays a clip once at a volume (0..1), for sounds nobody stops.
    VoiceHandle PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
    // Stops a voice; nothing for a stopped handle.
    void Stop(VoiceHandle voice);
    // Stops every voice.
    void StopAll();
    // False once the voice finished or was stopped.
    bool IsPlaying(VoiceHandle voice) const;
    // Changes a playing voice's volume, 0..1.
    void SetVolume(VoiceHandle voice, float volume);
    // Changes a playing voice's speed, 0..MAX_PITCH.
    void SetPitch(VoiceHandle voice, float pitch);
    // Turns looping on or off for a playing voice; a one-shot past its end then ends.
    void SetLoop(VoiceHandle voice, bool loop);
    // Seconds into the clip; 0 for a stopped handle.
    double Position(VoiceHandle voice) const;
    // Voices playing now.
    int PlayingCount() const;
    // The global volume every voice is scaled by, 0..1.
    void SetListenerVolume(float volume);
    // The global volume, 0..1 (default 1).
    float ListenerVolume() const;
    // The mixer's clock: seconds advanced or mixed so far.
    double Time() const;
    // Moves every voice on by simulated seconds without making sound; how headless runs keep time.
    void Advance(double seconds);
    // Mixes `frames` stereo frames of interleaved floats at sampleRate, moving the voices on by as much.
    void Mix(float* out, int frames, int sampleRate);
    // Receives every play, stop and end from now on; an empty function stops the reports.
    void SetEventListener(EventListener listener);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double frame = 0.0;  // read position in clip frames
        uint32_t generation = 1;
        bool active = false;
    };

    bool IsLive(VoiceHandle voice) const;
    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    AudioEvent MakeEvent(AudioEventKind kind, size_t index) const;
    // Frees a voice and bumps its generation; returns the event to report.
    AudioEvent Release(AudioEventKind kind, size_t index);
    // Moves a voice on by `frames` clip frames; true when a one-shot ran out.
    static bool Step(Voice& voice, double frames);
    void MixVoice(Voice& voice, float* out, int frames, int sampleRate, float gain);
    // Runs body(events) under the lock, then reports what it collected with the lock released.
    template <typename Body>
    void Locked(Body body);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices = std::vector<Voice>(MAX_VOICES);
    float _listenerVolume = 1.0f;
    double _time = 0.0;
    EventListener _listener;
};

}  // namespace engine
