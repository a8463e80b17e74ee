#include "game/save/SavType_QuestProgression.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_QuestProgression SavType_QuestProgression::Instance;

void SavType_QuestProgression::Write(platform::SaveWriter& writer, const QuestProgression& record) const {
    writer.WriteInt(SAV_QUEST_TYPE, static_cast<int>(record.QuestType));
    writer.WriteText(SAV_TITLE, save::NullIfEmpty(record.Title));
    writer.WriteInt(SAV_REWARD, record.Reward);
    writer.WriteInt(SAV_TARGET_AMOUNT, record.TargetAmount);
    writer.WriteInt(SAV_CURRENT_AMOUNT, record.CurrentAmount);
    writer.WriteBool(SAV_IS_COMPLETED, record.IsCompleted);
    writer.WriteInt(SAV_WORLD_AREA_TYPE, static_cast<int>(record.WorldAreaType));
    writer.WriteInt(SAV_NPC_TYPE, static_cast<int>(record.NpcType));
    writer.WriteInt(SAV_TARGET_LOYALTY_LEVEL, record.TargetLoyaltyLevel);
    writer.WriteTextArray(SAV_ITEM_GUID_LIST, record.ItemGuidList);
    writer.WriteTextArray(SAV_ACTION_GUID_LIST, record.PetActionGuidList);
}

void SavType_QuestProgression::ReadInto(platform::SaveReader& reader, QuestProgression& record) const {
    using R = platform::SaveReader;
    using Q = QuestProgression;
    static constexpr std::array<save::PropertyRead<Q>, 11> PROPERTIES{{
        {SAV_QUEST_TYPE, [](R& r, Q& q) { save::ReadEnum(r, q.QuestType); }},
        {SAV_TITLE, [](R& r, Q& q) { save::ReadText(r, q.Title); }},
        {SAV_REWARD, [](R& r, Q& q) { r.ReadInt(q.Reward); }},
        {SAV_TARGET_AMOUNT, [](R& r, Q& q) { r.ReadInt(q.TargetAmount); }},
        {SAV_CURRENT_AMOUNT, [](R& r, Q& q) { r.ReadInt(q.CurrentAmount); }},
        {SAV_IS_COMPLETED, [](R& r, Q& q) { r.ReadBool(q.IsCompleted); }},
        {SAV_WORLD_AREA_TYPE, [](R& r, Q& q) { save::ReadEnum(r, q.WorldAreaType); }},
        {SAV_NPC_TYPE, [](R& r, Q& q) { save::ReadEnum(r, q.NpcType); }},
        {SAV_TARGET_LOYALTY_LEVEL, [](R& r, Q& q) { r.ReadInt(q.TargetLoyaltyLevel); }},
        {SAV_ITEM_GUID_LIST, [](R& r, Q& q) { r.ReadTextArray(q.ItemGuidList); }},
        {SAV_ACTION_GUID_LIST, [](R& r, Q& q) { r.ReadTextArray(q.PetActionGuidList); }},
    }};
    save::ReadProperties<Q>(reader, record, PROPERTIES);
}

}  // namespace game
