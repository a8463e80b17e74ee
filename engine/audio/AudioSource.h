#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

#include <memory>

namespace engine {

class AudioRecorder;

// A sound player on a scene object: one clip played (or looped) at the source's volume and pitch,
// and one-shots on top. Voices go to the runtime's one mixer, played through SDL in a window run
// and recorded headless. Switching the source off stops its clip.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Loads a clip for Play; a clip playing now goes on until stopped.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }

    // 0..1; applies to the playing clip at once.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback speed, 0..AudioMixer::MAX_PITCH.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Plays the loaded clip from its start (stopping what it played before); nothing without a clip.
    void Play();
    // Stops the loaded clip; one-shots run out on their own.
    void Stop();
    bool IsPlaying() const;
    // Plays a clip once at volumeScale times the source's volume, beside whatever plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The global volume every sound is scaled by, 0..1.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);
    // The runtime's mixer.
    static AudioMixer& Mixer();
    // What a headless run played; null when sound goes to SDL.
    static AudioRecorder* Recorder();

    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    VoiceHandle _voice;
};

}  // namespace engine
