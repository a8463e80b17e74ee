#pragma once

#include "game/core/GameManager.h"
#include "game/save/SaveProperties.h"

namespace game {

// The settings record held by the hub: audio volume, music volume and touch sensitivity.
class SavType_GameManager final : public save::PropertySerializer<GameManager> {
public:
    static constexpr const char* SAV_AUDIO_VOLUME = "SavAudioVolume";
    static constexpr const char* SAV_MUSIC_VOLUME = "SavMusicVolume";
    static constexpr const char* SAV_TOUCH_SENSITIVITY = "SavTouchSensitivity";

    static const SavType_GameManager Instance;

private:
    SavType_GameManager();
    static std::span<const save::Property<GameManager>> Properties();
};

}  // namespace game
