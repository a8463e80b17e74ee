#include "game/save/SavType_AchievementProgression.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_AchievementProgression SavType_AchievementProgression::Instance;

void SavType_AchievementProgression::Write(platform::SaveWriter& writer, const AchievementProgression& record) const {
    writer.WriteText(SAV_ACHIEVEMENT_GUID, save::NullIfEmpty(record.GUID));
    writer.WriteInt(SAV_ACHIEVEMENT_STATE, static_cast<int>(record.AchievementState));
}

void SavType_AchievementProgression::ReadInto(platform::SaveReader& reader, AchievementProgression& record) const {
    using R = platform::SaveReader;
    using A = AchievementProgression;
    static constexpr std::array<save::PropertyRead<A>, 2> PROPERTIES{{
        {SAV_ACHIEVEMENT_GUID, [](R& r, A& a) { save::ReadText(r, a.GUID); }},
        {SAV_ACHIEVEMENT_STATE, [](R& r, A& a) { save::ReadEnum(r, a.AchievementState); }},
    }};
    save::ReadProperties<A>(reader, record, PROPERTIES);
}

}  // namespace game
