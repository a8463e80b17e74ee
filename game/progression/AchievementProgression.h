#pragma once

#include "game/progression/AchievementState.h"

#include <string>

namespace game {

class AchievementData;

// The saved state of one achievement, found again by its definition's GUID.
struct AchievementProgression {
    AchievementProgression() = default;
    explicit AchievementProgression(const AchievementData& achievement);

    std::string GUID;
    game::AchievementState AchievementState = game::AchievementState::IN_PROGRESS;

    bool operator==(const AchievementProgression&) const = default;
};

}  // namespace game
