#include "game/save/SavType_CountdownSave.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_CountdownSave SavType_CountdownSave::Instance;

void SavType_CountdownSave::Write(platform::SaveWriter& writer, const CountdownSave& record) const {
    writer.WriteText(SAV_GUID, save::NullIfEmpty(record.GUID));
    writer.WriteFloat(SAV_DURATION, record.Duration);
}

void SavType_CountdownSave::ReadInto(platform::SaveReader& reader, CountdownSave& record) const {
    using R = platform::SaveReader;
    static constexpr std::array<save::PropertyRead<CountdownSave>, 2> PROPERTIES{{
        {SAV_GUID, [](R& r, CountdownSave& s) { save::ReadText(r, s.GUID); }},
        {SAV_DURATION, [](R& r, CountdownSave& s) { r.ReadFloat(s.Duration); }},
    }};
    save::ReadProperties<CountdownSave>(reader, record, PROPERTIES);
}

}  // namespace game
