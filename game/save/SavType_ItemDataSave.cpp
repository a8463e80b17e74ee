#include "game/save/SavType_ItemDataSave.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_ItemDataSave SavType_ItemDataSave::Instance;

void SavType_ItemDataSave::Write(platform::SaveWriter& writer, const ItemDataSave& record) const {
    writer.WriteText(SAV_ITEM_GUID, save::NullIfEmpty(record.ItemGuid));
    writer.WriteInt(SAV_COLOR_VARIATION, record.ColorVariation);
    writer.WriteRecord(SAV_TRANSFORM_SAVE, &record.TransformSave);
    if (record.CurrentAmount >= 0) writer.WriteInt(SAV_AMOUNT, record.CurrentAmount);
    if (record.CurrentTime >= 0.0f) writer.WriteFloat(SAV_TIME, record.CurrentTime);
}

void SavType_ItemDataSave::ReadInto(platform::SaveReader& reader, ItemDataSave& record) const {
    using R = platform::SaveReader;
    static constexpr std::array<save::PropertyRead<ItemDataSave>, 5> PROPERTIES{{
        {SAV_ITEM_GUID, [](R& r, ItemDataSave& s) { save::ReadText(r, s.ItemGuid); }},
        {SAV_COLOR_VARIATION, [](R& r, ItemDataSave& s) { r.ReadInt(s.ColorVariation); }},
        {SAV_TRANSFORM_SAVE, [](R& r, ItemDataSave& s) { r.ReadRecordInto(s.TransformSave); }},
        {SAV_AMOUNT, [](R& r, ItemDataSave& s) { r.ReadInt(s.CurrentAmount); }},
        {SAV_TIME, [](R& r, ItemDataSave& s) { r.ReadFloat(s.CurrentTime); }},
    }};
    save::ReadProperties<ItemDataSave>(reader, record, PROPERTIES);
}

}  // namespace game
