/*
 * Declares the shared serializer for achievement state; its constructor is private, so other code
 * goes through Instance.
 */
#pragma once

#include "game/progression/AchievementProgression.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads the saved state of one achievement.
class SavType_AchievementProgression final : public save::PropertySerializer<AchievementProgression> {
public:
    // The key texts are part of the save format: values stored under an old text would not be
    // found under a new one.
    static constexpr const char* SAV_ACHIEVEMENT_GUID = "SavAchievementGuid";
    static constexpr const char* SAV_ACHIEVEMENT_STATE = "SavAchievementState";

    static const SavType_AchievementProgression Instance;

private:
    SavType_AchievementProgression();
    static std::span<const save::Property<AchievementProgression>> Properties();
};

}  // namespace game
