#pragma once

#include "game/progression/AchievementState.h"

#include <string>

namespace game {

// The saved state of one achievement, found again by its definition's GUID.
struct AchievementProgression {
    std::string GUID;
    game::AchievementState AchievementState = game::AchievementState::IN_PROGRESS;

    bool operator==(const AchievementProgression&) const = default;
};

}  // namespace game
