#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/progression/RewardType.h"

#include <vector>

namespace game {

class ItemData;

// One row of the daily-reward calendar: coins or diamonds (a base plus an amount per pet slot),
// or an item drawn from the candidates.
struct DailyRewardData {
    game::RewardType RewardType = game::RewardType::CURRENCY_PRIMARY;
    int RewardAmount = 0;
    int RewardAmountPerPet = 0;
    std::vector<ItemData*> RewardItemCollection;

    // The amounts matter only to the currency rows.
    bool IsShowAmount() const { return RewardType != game::RewardType::ITEM; }

    // An item row needs a candidate to draw.
    void Validate(engine::LoadContext& ctx) const;

    static void Describe(engine::TypeBuilder<DailyRewardData>& t);
};

}  // namespace game
