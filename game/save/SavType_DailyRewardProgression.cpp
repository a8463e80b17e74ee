/*
 * Lists the four saved values of a calendar day, each tied to its key, and gives the list to the
 * base serializer through the constructor.
 */
#include "game/save/SavType_DailyRewardProgression.h"

#include <array>

namespace game {

const SavType_DailyRewardProgression SavType_DailyRewardProgression::Instance;

SavType_DailyRewardProgression::SavType_DailyRewardProgression() : PropertySerializer(Properties()) {}

std::span<const save::Property<DailyRewardProgression>> SavType_DailyRewardProgression::Properties() {
    using T = DailyRewardProgression;
    // The size must grow with the list, as a fifth entry does not compile while it says 4.
    static constexpr std::array<save::Property<T>, 4> PROPERTIES{{
        save::Field<&T::RewardType>(SAV_REWARD_TYPE),
        save::Field<&T::Amount>(SAV_REWARD_AMOUNT),
        save::Field<&T::IsClaimed>(SAV_IS_CLAIMED),
        save::Field<&T::ItemGuid>(SAV_ITEM_GUID),
    }};
    return PROPERTIES;
}

}  // namespace game
