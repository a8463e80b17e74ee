#pragma once

#include "game/core/GameManager.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// The settings record held by the hub: audio volume, music volume and touch sensitivity.
class SavType_GameManager final : public platform::SaveSerializer<GameManager> {
public:
    static constexpr const char* SAV_AUDIO_VOLUME = "SavAudioVolume";
    static constexpr const char* SAV_MUSIC_VOLUME = "SavMusicVolume";
    static constexpr const char* SAV_TOUCH_SENSITIVITY = "SavTouchSensitivity";

    static const SavType_GameManager Instance;

    void Write(platform::SaveWriter& writer, const GameManager& hub) const override;
    void ReadInto(platform::SaveReader& reader, GameManager& hub) const override;
};

}  // namespace game
