#pragma once

#include "platform/time/DateTime.h"

namespace game {

// Where the daily-reward calendar stands: the current slot, whether it is claimed, and when
// its claim window ends.
struct DailyRewardCalendarState {
    bool IsDailyRewardClaimed = false;
    int CurrentDailyRewardDay = 0;  // 0-based slot
    platform::DateTime DailyRewardEndDate;
};

}  // namespace game
