#pragma once

#include "game/progression/AchievementProgression.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes and reads the saved state of one achievement.
class SavType_AchievementProgression final : public platform::SaveSerializer<AchievementProgression> {
public:
    static constexpr const char* SAV_ACHIEVEMENT_GUID = "SavAchievementGuid";
    static constexpr const char* SAV_ACHIEVEMENT_STATE = "SavAchievementState";

    static const SavType_AchievementProgression Instance;

    void Write(platform::SaveWriter& writer, const AchievementProgression& record) const override;
    void ReadInto(platform::SaveReader& reader, AchievementProgression& record) const override;
};

}  // namespace game
