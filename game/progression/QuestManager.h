#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "game/progression/AchievementProgression.h"
#include "game/progression/AchievementType.h"
#include "game/progression/DailyRewardCalendarState.h"
#include "game/progression/DailyRewardData.h"
#include "game/progression/DailyRewardProgression.h"
#include "game/progression/QuestProgression.h"
#include "game/world/NpcType.h"
#include "game/world/WorldAreaType.h"
#include "game/world/items/PetType.h"
#include "platform/time/DateTime.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class AchievementData;
class GameEvent;
class ItemData;
class LevelConfig;
class PetAction;
class PoopsData;
class QuestData;

// Daily quests, achievements and the daily-reward calendar, on the hub for the whole run. Once a
// local day three quests are drawn from the pool, scaled to the pets owned; gameplay reports what
// happened through the hooks (OnItemBought...), which advance the open quests and the counters
// the achievements test. Every change marks the quest record dirty; the save writes it then.
class QuestManager : public engine::Component {
public:
    // Loyalty levels the draw counts pets at: 0..LOYALTY_LEVELS-1 (a higher level counts as the top one).
    static constexpr int LOYALTY_LEVELS = 5;
    using LoyaltyQuantity = std::array<int, LOYALTY_LEVELS>;

    // Set by every change of quest, calendar or achievement state; cleared once the record is written.
    bool IsSaveQuestData() const { return _isSaveQuestData; }
    void SetIsSaveQuestData(bool isDirty) { _isSaveQuestData = isDirty; }

    // --- Daily quests ---
    const std::vector<QuestProgression>& DailyQuests() const { return _dailyQuests; }
    // The save reader: replaces the list, then recounts the completed quests.
    void SetDailyQuests(const std::vector<QuestProgression>& quests);
    // The quest at a list position, or null past its ends (a row's claim reads by position).
    const QuestProgression* DailyQuestAt(int index) const;
    // When today's quests expire: the next local midnight after the draw.
    const platform::DateTime& DailyQuestUpdateTime() const { return _dailyQuestUpdateTime; }
    void SetDailyQuestUpdateTime(const platform::DateTime& time) { _dailyQuestUpdateTime = time; }
    // Completed quests awaiting their claim.
    int DailyQuestNotificationAmount() const { return _completedQuestsAmount; }
    // The to-do badge: claimable quests, calendar day and achievements.
    int TotalNotificationAmount() const;

    // Once per run, after the first world records were read: the first draw, the calendar check,
    // the quest record written when dirty.
    void Init();
    bool IsInitialised() const { return _isInitialized; }
    void Update() override;

    void GenerateDailyQuests();
    void ClearDailyQuests();
    void CompleteDailyQuests();
    // The claim of quest `index`: it leaves the list; nothing for a position past the list's ends.
    void RemoveDailyQuest(int index);
    void SetQuestCompleted(int index);
    void UpdateCompletedQuestsAmount();

    // --- Progress hooks ---
    // A poop (or another item) picked up from the world.
    void OnItemCollected(const ItemData* itemData);
    // A stray handed in at the shelter.
    void OnStrayDogCaptured();
    // A vendor purchase.
    void OnItemBought(const ItemData* itemData);
    // A pet using a bowl, toy or treat, or a cat entering the laser dot.
    void OnItemUsed(const ItemData* itemData);
    // A stick fetched from water.
    void OnItemUsedInWater(const ItemData* itemData);
    // A trick performed.
    void OnPetAction(const PetAction* petAction);
    void OnTutorialCompleted();
    void OnNpcGreeting(NpcType npcType);
    // A pet's 0-based loyalty level changed to `loyaltyLevel`.
    void OnLoyaltyLevelReached(int loyaltyLevel);
    void OnAreaEntered(WorldAreaType worldAreaType);
    // A new pet placed from the pet-collection room (its pet item).
    void OnPetSpawned(const ItemData* petItemData);

    // --- Achievements ---
    const std::vector<AchievementData*>& AchievementCollection() const { return _achievementCollection; }
    int PendingAchievementsAmount() const { return _pendingAchievementsAmount; }
    // One record per achievement that is not in progress, in collection order.
    std::vector<AchievementProgression> Sav_AchievementProgression() const;
    // Every state back to in progress, then the saved ones (unknown GUIDs skipped).
    void SetSav_AchievementProgression(const std::vector<AchievementProgression>& records);
    // Every achievement back to in progress; at game start, before any record is read.
    void ClearAchievementStates();
    // The claim of a pending achievement; any other state is left alone.
    void SetAchievementCompleted(AchievementData& achievement);

    int CollectedPoopsAmount() const { return _collectedPoopsAmount; }
    void SetCollectedPoopsAmount(int amount) { _collectedPoopsAmount = amount; }
    int PetsOwnedAmount() const { return _petsOwnedAmount; }
    void SetPetsOwnedAmount(int amount) { _petsOwnedAmount = amount; }
    int StrayPetsCapturedAmount() const { return _strayPetsCapturedAmount; }
    void SetStrayPetsCapturedAmount(int amount) { _strayPetsCapturedAmount = amount; }
    // Not saved: restarts at 0 every run.
    int PetTricksAmount() const { return _petTricksAmount; }

    // --- Daily-reward calendar ---
    const std::vector<DailyRewardProgression>& DailyRewards() const { return _dailyRewards; }
    void SetDailyRewards(const std::vector<DailyRewardProgression>& slots) { _dailyRewards = slots; }
    int CurrentDailyRewardDay() const { return _currentDailyRewardDay; }
    void SetCurrentDailyRewardDay(int day) { _currentDailyRewardDay = day; }
    const platform::DateTime& DailyRewardStartDate() const { return _dailyRewardStartDate; }
    void SetDailyRewardStartDate(const platform::DateTime& date) { _dailyRewardStartDate = date; }
    const platform::DateTime& DailyRewardEndDate() const { return _dailyRewardEndDate; }
    void SetDailyRewardEndDate(const platform::DateTime& date) { _dailyRewardEndDate = date; }
    // The current slot is claimed, or the current day lies past the slots.
    bool IsDailyRewardClaimed() const;
    // 1 while the current slot waits for its claim, else 0.
    int DailyRewardNotificationAmount() const;
    // Whether slot `index` may be claimed now for the window that started at `windowStart`: it is
    // the current, unclaimed slot of that same window. A claim opened before midnight and
    // reported after it finds the day moved on and pays nothing.
    bool CanClaimDailyReward(int index, const platform::DateTime& windowStart) const;
    // Marks slot `index` claimed and opens the next window at the next midnight; only the
    // current, unclaimed slot.
    void SetDailyRewardClaimed(int index);
    void GenerateDailyReward();
    void IncreaseDailyRewardDay();
    // The calendar for the reminders; nothing while there are no slots.
    std::optional<DailyRewardCalendarState> DailyRewardCalendar() const;

    static void Describe(engine::TypeBuilder<QuestManager>& t);

    // For fixtures built in code: the pool, the achievements and the calendar rows.
    void SetQuestCollection(std::vector<QuestData*> pool) { _questCollection = std::move(pool); }
    void SetAchievementCollection(std::vector<AchievementData*> achievements) { _achievementCollection = std::move(achievements); }
    void SetDailyRewardCollection(std::vector<DailyRewardData> rows) { _dailyRewardCollection = std::move(rows); }

private:
    // An owned pet as the draw sees it: live in the world, else from its saved record.
    struct OwnedPet {
        const ItemData* itemData = nullptr;
        PetType petType = PetType::NONE;
        int level = 0;
    };
    struct PetCounts {
        int owned = 0;
        LoyaltyQuantity loyaltyQuantity{};
        std::map<PetType, LoyaltyQuantity> petTypeQuantity;
        std::vector<const ItemData*> ownedItems;
    };

    static platform::DateTime Now();
    std::vector<OwnedPet> OwnedPets() const;
    PetCounts CountPets() const;
    std::vector<const QuestData*> FilterAvailableQuests(const PetCounts& counts) const;
    static bool IsSkipFirstPetQuest(const QuestData& quest, const PetCounts& counts);
    static bool IsSkipExactLoyaltyLevel(const QuestData& quest, const PetCounts& counts);
    static bool IsSkipPetAction(const QuestData& quest, const PetCounts& counts);
    static int QuestComplexity(const QuestData& quest, const PetCounts& counts);
    void TakeRandomDailyQuests(std::vector<const QuestData*> candidates, const PetCounts& counts);
    void AddPreTutorialQuests();
    bool IsTutorialCompleted() const;

    // Walks the open quests of a type; `advance` says whether a quest matches, and how.
    enum class Progress { NONE, STEP, COMPLETE };
    void AdvanceQuests(QuestType type, const std::function<Progress(const QuestProgression&)>& match);
    void IncreaseCurrentAmount(QuestProgression& quest);
    void MarkCompleted(QuestProgression& quest);
    static Progress StepWhenListed(const std::vector<std::string>& guids, const std::string& guid);

    // Moves every in-progress achievement of `type` that `passes` to pending.
    void AdvanceAchievements(AchievementType type, const std::function<bool(const AchievementData&)>& passes);
    int AchievementIndex(const std::string& guid) const;

    void CheckDailyRewardOnStart(const platform::DateTime& now);
    void CheckDailyRewardEveryFrame(const platform::DateTime& now);
    bool IsCurrentSlotClaimed() const { return IsDailyRewardClaimed(); }
    void RaiseRewardingQuantity() const;
    void RefreshDailyQuestMenu() const;
    void RefreshDailyRewardMenu() const;

    LevelConfig* _levelConfig = nullptr;
    int _dailyQuestAmount = 3;
    int _completedQuestsAmount = 0;
    QuestData* _completeTutorialQuestData = nullptr;
    QuestData* _lovePetQuestData = nullptr;
    QuestData* _collectPoopsQuestData = nullptr;
    std::vector<QuestData*> _questCollection;
    std::vector<QuestProgression> _dailyQuests;
    int _currentDailyRewardDay = 0;
    std::vector<DailyRewardData> _dailyRewardCollection;
    std::vector<DailyRewardProgression> _dailyRewards;
    int _pendingAchievementsAmount = 0;
    std::vector<AchievementData*> _achievementCollection;
    PoopsData* _poopsData = nullptr;
    int _collectedPoopsAmount = 0;
    int _petsOwnedAmount = 0;
    int _strayPetsCapturedAmount = 0;
    int _petTricksAmount = 0;
    GameEvent* _updateRewardingQuantity = nullptr;
    bool _isSaveQuestData = false;
    bool _isInitialized = false;
    platform::DateTime _dailyQuestUpdateTime;
    platform::DateTime _dailyRewardStartDate;
    platform::DateTime _dailyRewardEndDate;
};

}  // namespace game
