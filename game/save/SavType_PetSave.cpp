#include "game/save/SavType_PetSave.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_PetSave SavType_PetSave::Instance;

void SavType_PetSave::Write(platform::SaveWriter& writer, const PetSave& record) const {
    const bool empty = record.IsEmpty();
    writer.WriteText(SAV_ITEM_GUID, save::NullIfEmpty(record.ItemGuid));
    writer.WriteRecord(SAV_TRANSFORM_SAVE, empty ? nullptr : &record.TransformSave);
    writer.WriteFloat(SAV_EXPERIENCE, record.Experience);
    writer.WriteFloat(SAV_ENERGY, record.Energy);
    writer.WriteFloat(SAV_FOOD, record.Food);
    writer.WriteText(SAV_PET_NAME, save::NullIfEmpty(record.PetName));
    writer.WriteInt(SAV_COLOR_VARIATION, record.ColorVariation);
    writer.WriteRecordArray(SAV_COUNTDOWN_SAVE, empty ? nullptr : &record.CountdownSaves);
}

void SavType_PetSave::ReadInto(platform::SaveReader& reader, PetSave& record) const {
    using R = platform::SaveReader;
    static constexpr std::array<save::PropertyRead<PetSave>, 8> PROPERTIES{{
        {SAV_ITEM_GUID, [](R& r, PetSave& s) { save::ReadText(r, s.ItemGuid); }},
        {SAV_TRANSFORM_SAVE, [](R& r, PetSave& s) { r.ReadRecordInto(s.TransformSave); }},
        {SAV_EXPERIENCE, [](R& r, PetSave& s) { r.ReadFloat(s.Experience); }},
        {SAV_ENERGY, [](R& r, PetSave& s) { r.ReadFloat(s.Energy); }},
        {SAV_FOOD, [](R& r, PetSave& s) { r.ReadFloat(s.Food); }},
        {SAV_PET_NAME, [](R& r, PetSave& s) { save::ReadText(r, s.PetName); }},
        {SAV_COLOR_VARIATION, [](R& r, PetSave& s) { r.ReadInt(s.ColorVariation); }},
        {SAV_COUNTDOWN_SAVE, [](R& r, PetSave& s) { save::ReadRecordList(r, s.CountdownSaves); }},
    }};
    save::ReadProperties<PetSave>(reader, record, PROPERTIES);
}

}  // namespace game
