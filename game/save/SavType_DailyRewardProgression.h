/*
 * Declares the shared serializer for calendar days, with the save keys public and construction
 * kept private to Instance.
 */
#pragma once

#include "game/progression/DailyRewardProgression.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads the saved state of one calendar day.
class SavType_DailyRewardProgression final : public save::PropertySerializer<DailyRewardProgression> {
public:
    // These texts identify the values in existing saves, so a C++ member can be renamed freely
    // while its key text has to stay.
    static constexpr const char* SAV_REWARD_TYPE = "SavRewardType";
    static constexpr const char* SAV_REWARD_AMOUNT = "SavRewardAmount";
    static constexpr const char* SAV_IS_CLAIMED = "SavIsClaimed";
    static constexpr const char* SAV_ITEM_GUID = "SavItemGuid";

    static const SavType_DailyRewardProgression Instance;

private:
    SavType_DailyRewardProgression();
    static std::span<const save::Property<DailyRewardProgression>> Properties();
};

}  // namespace game
