#include "game/save/SavType_GameManager.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {
namespace {

// Each setting goes through the hub's setter, which applies it at once.
template <void (GameManager::*Setter)(float)>
void ReadSetting(platform::SaveReader& reader, GameManager& hub) {
    float value = 0.0f;
    if (reader.ReadFloat(value)) (hub.*Setter)(value);
}

}  // namespace

const SavType_GameManager SavType_GameManager::Instance;

void SavType_GameManager::Write(platform::SaveWriter& writer, const GameManager& hub) const {
    writer.WriteFloat(SAV_AUDIO_VOLUME, hub.AudioVolume());
    writer.WriteFloat(SAV_MUSIC_VOLUME, hub.MusicVolume());
    writer.WriteFloat(SAV_TOUCH_SENSITIVITY, hub.TouchSensitivity());
}

void SavType_GameManager::ReadInto(platform::SaveReader& reader, GameManager& hub) const {
    static constexpr std::array<save::PropertyRead<GameManager>, 3> PROPERTIES{{
        {SAV_AUDIO_VOLUME, &ReadSetting<&GameManager::SetAudioVolume>},
        {SAV_MUSIC_VOLUME, &ReadSetting<&GameManager::SetMusicVolume>},
        {SAV_TOUCH_SENSITIVITY, &ReadSetting<&GameManager::SetTouchSensitivity>},
    }};
    save::ReadProperties<GameManager>(reader, hub, PROPERTIES);
}

}  // namespace game
