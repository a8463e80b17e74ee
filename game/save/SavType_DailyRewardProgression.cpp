#include "game/save/SavType_DailyRewardProgression.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_DailyRewardProgression SavType_DailyRewardProgression::Instance;

void SavType_DailyRewardProgression::Write(platform::SaveWriter& writer, const DailyRewardProgression& record) const {
    writer.WriteInt(SAV_REWARD_TYPE, static_cast<int>(record.RewardType));
    writer.WriteInt(SAV_REWARD_AMOUNT, record.Amount);
    writer.WriteBool(SAV_IS_CLAIMED, record.IsClaimed);
    writer.WriteText(SAV_ITEM_GUID, save::NullIfEmpty(record.ItemGuid));
}

void SavType_DailyRewardProgression::ReadInto(platform::SaveReader& reader, DailyRewardProgression& record) const {
    using R = platform::SaveReader;
    using D = DailyRewardProgression;
    static constexpr std::array<save::PropertyRead<D>, 4> PROPERTIES{{
        {SAV_REWARD_TYPE, [](R& r, D& d) { save::ReadEnum(r, d.RewardType); }},
        {SAV_REWARD_AMOUNT, [](R& r, D& d) { r.ReadInt(d.Amount); }},
        {SAV_IS_CLAIMED, [](R& r, D& d) { r.ReadBool(d.IsClaimed); }},
        {SAV_ITEM_GUID, [](R& r, D& d) { save::ReadText(r, d.ItemGuid); }},
    }};
    save::ReadProperties<D>(reader, record, PROPERTIES);
}

}  // namespace game
