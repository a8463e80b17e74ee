/*
 * Describes one calendar row to the content loader and checks it.
 */
#include "game/progression/DailyRewardData.h"

#include "engine/content/LoadContext.h"
#include "game/world/items/ItemData.h"

namespace game {

void DailyRewardData::Validate(engine::LoadContext& ctx) const {
    // An empty candidate list is accepted on currency rows, which do not draw from it.
    if (RewardType == RewardType::ITEM && RewardItemCollection.empty()) {
        ctx.SetField("RewardItemCollection");
        ctx.Fail("an item day needs at least one item to draw");
    }
}

void DailyRewardData::Describe(engine::TypeBuilder<DailyRewardData>& t) {
    // ITEM serves as the upper limit, so a reward type numbered above it needs this range widened.
    t.Field("RewardType", &DailyRewardData::RewardType)
        .Range(0, static_cast<double>(RewardType::ITEM))
        .Field("RewardAmount", &DailyRewardData::RewardAmount)
        .Min(0)
        .Field("RewardAmountPerPet", &DailyRewardData::RewardAmountPerPet)
        .Min(0)
        .Field("RewardItemCollection", &DailyRewardData::RewardItemCollection)
        .Validate(&DailyRewardData::Validate);
}

}  // namespace game
