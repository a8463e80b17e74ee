/*
 * Copies an achievement's GUID and current state into its saveable record.
 */
#include "game/progression/AchievementProgression.h"

#include "game/progression/AchievementData.h"

namespace game {

AchievementProgression::AchievementProgression(const AchievementData& achievement)
    : GUID(achievement.GUID()), AchievementState(achievement.AchievementState()) {}

}  // namespace game
