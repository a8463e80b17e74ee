#pragma once

#include "game/progression/RewardType.h"

#include <string>
#include <utility>

namespace game {

// The saved state of one day of the daily-reward calendar.
struct DailyRewardProgression {
    DailyRewardProgression() = default;
    DailyRewardProgression(game::RewardType rewardType, int amount, std::string itemGuid)
        : RewardType(rewardType), Amount(amount), ItemGuid(std::move(itemGuid)) {}

    game::RewardType RewardType = game::RewardType::CURRENCY_PRIMARY;
    bool IsClaimed = false;
    int Amount = 0;        // coins or diamonds of a currency day
    std::string ItemGuid;  // the item of an ITEM day

    bool operator==(const DailyRewardProgression&) const = default;
};

}  // namespace game
