#include "game/save/SavType_GameManager.h"

#include <array>

namespace game {

const SavType_GameManager SavType_GameManager::Instance;

SavType_GameManager::SavType_GameManager() : PropertySerializer(Properties()) {}

std::span<const save::Property<GameManager>> SavType_GameManager::Properties() {
    using T = GameManager;
    // Each setting goes through the hub's setter, which applies it at once within its range.
    static constexpr std::array<save::Property<T>, 3> PROPERTIES{{
        save::Accessor<&T::AudioVolume, &T::SetAudioVolume>(SAV_AUDIO_VOLUME),
        save::Accessor<&T::MusicVolume, &T::SetMusicVolume>(SAV_MUSIC_VOLUME),
        save::Accessor<&T::TouchSensitivity, &T::SetTouchSensitivity>(SAV_TOUCH_SENSITIVITY),
    }};
    return PROPERTIES;
}

}  // namespace game
