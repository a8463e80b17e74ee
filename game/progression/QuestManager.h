#pragma once

#include "engine/object/Component.h"
#include "game/progression/DailyRewardCalendarState.h"
#include "game/world/NpcType.h"

#include <optional>

namespace game {

class PetAction;
class ItemData;

// Daily quests, achievements and the daily-reward calendar on the hub. For now only the dirty
// flag that the save orchestration honours and the calls the hub makes.
class QuestManager : public engine::Component {
public:
    // Set by every change of quest, calendar or achievement state; cleared once the record is written.
    bool IsSaveQuestData() const { return _isSaveQuestData; }
    void SetIsSaveQuestData(bool isDirty) { _isSaveQuestData = isDirty; }
    // Every achievement back to in progress; at game start, before any record is read.
    void ClearAchievementStates() {}
    // Once per run, after the first world records were read.
    void Init() { _isInitialised = true; }
    bool IsInitialised() const { return _isInitialised; }
    void OnNpcGreeting(NpcType) {}
    void OnStrayDogCaptured() {}
    int TotalNotificationAmount() const { return 0; }
    // The calendar as the quest record left it; nothing while there is no quest state yet.
    std::optional<DailyRewardCalendarState> DailyRewardCalendar() const { return std::nullopt; }
    void OnPetAction(const PetAction&) {}

    // Quest counts of item use and collection.
    void OnItemUsed(const ItemData&) {}
    void OnItemUsedInWater(const ItemData&) {}
    void OnItemCollected(const ItemData&) {}
    // A vendor purchase of the definition, for the buy quests.
    void OnItemBought(const ItemData&) {}
    // A carried pet chosen for a slot, for the pets-owned quests.
    void OnPetSpawned(const ItemData&) {}

private:
    bool _isInitialised = false;
    bool _isSaveQuestData = false;
};

}  // namespace game
