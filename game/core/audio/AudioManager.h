#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioClipHolder;
struct AudioClipData;

// The game's three sound players (music, effects, UI) on the hub. The music changes with a
// fade-out, swap and fade-in on every scene arrival, and stops behind the quit popup.
class AudioManager : public engine::Component {
public:
    // The music ceiling, 0..1: the volume fades reach (not the passing volume of a fade).
    float MusicVolume() const { return _maximalMusicVolume; }
    // Sets the music's volume now and the ceiling of later fades.
    void SetMusicVolume(float volume);
    // The global listener volume, 0..1.
    float AudioVolume() const;
    void SetAudioVolume(float volume);

    // The next track of the game music, faded in (world, shop, shelter and race end alike).
    void SetWorldMusic() { ChangeMusic(); }
    void SetShopMusic() { ChangeMusic(); }
    void SetAdditionalMusic() { ChangeMusic(); }
    // Abandons a running fade and fades to the loaded track.
    void StartTransition();
    // Fades the music out and stops it, keeping the track loaded.
    void StopMusic();
    // Starts the loaded track again from its beginning.
    void StartMusic() { StartTransition(); }
    // Plays a clip once on the effects source at its volume; nothing without a clip.
    void PlayOneShot(const AudioClipData* audioClipData);
    // A random clip of the set on the UI source, at most one per _uiOneShotDelay of game time.
    void PlayOneShotUI(AudioClipHolder* audioClipHolder);

    static void Describe(engine::TypeBuilder<AudioManager>& t);

private:
    void ChangeMusic();
    // Fades the music out from the ceiling, stops it and loads the next track; then, with
    // playAfter, plays it and fades it in to the ceiling.
    engine::Routine MusicRoutine(bool playAfter);
    void RestartMusicRoutine(bool playAfter);
    void SetSourceVolume(float volume) const;

    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _uiSource;
    AudioClipHolder* _gameMusicAudioHolder = nullptr;
    float _maximalMusicVolume = 0.5f;
    float _fadeOutDuration = 0.5f;
    float _fadeInDuration = 1.0f;
    float _uiOneShotDelay = 0.01f;
    const AudioClipData* _nextAudioClip = nullptr;
    double _lastUIOneShotTime = 0.0;
    engine::RoutineId _musicRoutine;
};

}  // namespace game
