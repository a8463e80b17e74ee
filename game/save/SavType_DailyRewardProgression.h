#pragma once

#include "game/progression/DailyRewardProgression.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes and reads the saved state of one calendar day.
class SavType_DailyRewardProgression final : public platform::SaveSerializer<DailyRewardProgression> {
public:
    static constexpr const char* SAV_REWARD_TYPE = "SavRewardType";
    static constexpr const char* SAV_REWARD_AMOUNT = "SavRewardAmount";
    static constexpr const char* SAV_IS_CLAIMED = "SavIsClaimed";
    static constexpr const char* SAV_ITEM_GUID = "SavItemGuid";

    static const SavType_DailyRewardProgression Instance;

    void Write(platform::SaveWriter& writer, const DailyRewardProgression& record) const override;
    void ReadInto(platform::SaveReader& reader, DailyRewardProgression& record) const override;
};

}  // namespace game
