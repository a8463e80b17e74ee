/*
 * Draws the day's quests, advances quests and achievements from gameplay hooks, and keeps the
 * daily-reward calendar moving. A draw runs CountPets, FilterAvailableQuests and
 * TakeRandomDailyQuests in turn. The hooks go through AdvanceQuests and AdvanceAchievements, where
 * a callback judges whether an entry matches. These parts share the dirty flag _isSaveQuestData
 * and the RaiseRewardingQuantity event, which tells listeners that claimable counts may have
 * changed. Saved state has to be set before Init, which makes the first expiry checks; Update
 * repeats them and does nothing until Init has run.
 */
#include "game/progression/QuestManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/events/GameEvent.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Pet.h"
#include "game/pets/tricks/PetAction.h"
#include "game/pets/PetController.h"
#include "game/pets/PoopsData.h"
#include "game/progression/AchievementData.h"
#include "game/progression/QuestData.h"
#include "game/progression/TutorialManager.h"
#include "game/services/NotificationManager.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/DailyRewardMenu.h"
#include "game/ui/ToDoPanel.h"
#include "game/ui/UIController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Both the keys CountPets seeds and the test in IsSingleSpecies come from this list. A species
// left out of it still counts as an owned pet, but pet-action quests for it are skipped by the
// draw.
constexpr std::array<PetType, 4> SPECIES = {PetType::DOG, PetType::CAT, PetType::HAMSTER, PetType::PARROT};

bool Contains(const std::vector<std::string>& guids, const std::string& guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

// Entries 0..level each count the pet once; a level past the top counts as the top one.
void CountLevel(QuestManager::LoyaltyQuantity& quantity, int level) {
    // The result is cumulative: entry i holds the number of pets at level i or higher. Pets at
    // levels 0, 2 and 7 give {3, 2, 2, 1, 1}, since 7 is clamped to 4.
    const int top = std::clamp(level, 0, QuestManager::LOYALTY_LEVELS - 1);
    for (int i = 0; i <= top; ++i) ++quantity[static_cast<size_t>(i)];
}

// Clamps the same way as CountLevel, so an out-of-range level reads the nearest entry instead of
// running off the array.
int Entry(const QuestManager::LoyaltyQuantity& quantity, int level) {
    return quantity[static_cast<size_t>(std::clamp(level, 0, QuestManager::LOYALTY_LEVELS - 1))];
}

// The first action alone decides the species of a pet-action quest, so its actions are expected to
// share one pet type. An empty list or a null first entry gives NONE.
PetType FirstActionPetType(const QuestData& quest) {
    const std::vector<PetAction*>& actions = quest.PetActions();
    return actions.empty() || !actions.front() ? PetType::NONE : actions.front()->PetType();
}

// False for NONE and ALL, which have no entry of their own in the per-species counts.
bool IsSingleSpecies(PetType type) { return std::find(SPECIES.begin(), SPECIES.end(), type) != SPECIES.end(); }

}  // namespace

// Every expiry check and day boundary here takes its time from this wall clock.
platform::DateTime QuestManager::Now() { return engine::Runtime::Get().Platform().WallClock().Now(); }

// --- Daily quests ---

void QuestManager::SetDailyQuests(const std::vector<QuestProgression>& quests) {
    // Loading does not set the dirty flag, but the recount raises the rewarding event.
    _dailyQuests = quests;
    UpdateCompletedQuestsAmount();
}

const QuestProgression* QuestManager::DailyQuestAt(int index) const {
    // The negative test comes first, because a negative index cast to size_t would turn into a
    // huge position. The returned pointer holds only until the list next changes.
    if (index < 0 || static_cast<size_t>(index) >= _dailyQuests.size()) return nullptr;
    return &_dailyQuests[static_cast<size_t>(index)];
}

int QuestManager::TotalNotificationAmount() const {
    return _completedQuestsAmount + DailyRewardNotificationAmount() + _pendingAchievementsAmount;
}

// The expiry tests read the stored update time and calendar, and the draw reads the owned pets, so
// those must be loaded by now. A second call returns at once.
void QuestManager::Init() {
    if (_isInitialized) return;
    const platform::DateTime now = Now();
    if (_dailyQuestUpdateTime < now) GenerateDailyQuests();
    CheckDailyRewardOnStart(now);
    // Set before the save and the event, so code reached from either already sees an initialised
    // manager.
    _isInitialized = true;
    const GameManager* hub = GameManager::Instance();
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SaveQuestManager();
    RaiseRewardingQuantity();
}

void QuestManager::Update() {
    if (!_isInitialized) return;
    // One reading serves both checks, so quests and calendar are judged against the same moment
    // even when midnight falls within the frame.
    const platform::DateTime now = Now();
    if (_dailyQuestUpdateTime < now) {
        GenerateDailyQuests();
        RefreshDailyQuestMenu();
    }
    CheckDailyRewardEveryFrame(now);
}

// Replaces the whole list, including completed quests whose reward was not claimed. Until the
// tutorial is done the fixed starter set is used instead of the random pool, and it stays until
// the next draw even if the tutorial ends meanwhile.
void QuestManager::GenerateDailyQuests() {
    ClearDailyQuests();
    const PetCounts counts = CountPets();
    if (IsTutorialCompleted()) {
        TakeRandomDailyQuests(FilterAvailableQuests(counts), counts);
    } else {
        AddPreTutorialQuests();
    }
    // The expiry is the coming midnight, not 24 hours ahead: a draw at 23:50 lasts ten minutes.
    _dailyQuestUpdateTime = Now().StartOfNextDay();
    // Runs after the list is filled, because clearing and adding quests leave the completed count
    // as it was.
    UpdateCompletedQuestsAmount();
    _isSaveQuestData = true;
}

void QuestManager::ClearDailyQuests() {
    _dailyQuests.clear();
    _isSaveQuestData = true;
}

void QuestManager::CompleteDailyQuests() {
    for (QuestProgression& quest : _dailyQuests) quest.IsCompleted = true;
    UpdateCompletedQuestsAmount();
    _isSaveQuestData = true;
}

void QuestManager::RemoveDailyQuest(int index) {
    if (DailyQuestAt(index)) {
        // Later quests move down one position, so an index kept from before the removal then
        // refers to a different quest.
        _dailyQuests.erase(_dailyQuests.begin() + index);
        UpdateCompletedQuestsAmount();
    }
    _isSaveQuestData = true;
}

void QuestManager::SetQuestCompleted(int index) {
    if (DailyQuestAt(index)) MarkCompleted(_dailyQuests[static_cast<size_t>(index)]);
}

void QuestManager::UpdateCompletedQuestsAmount() {
    // Counts afresh instead of stepping a counter, so completing the same quest twice cannot
    // inflate the result.
    _completedQuestsAmount = static_cast<int>(
        std::count_if(_dailyQuests.begin(), _dailyQuests.end(), [](const QuestProgression& q) { return q.IsCompleted; }));
    RaiseRewardingQuantity();
}

// Pets are known live while the world is loaded, and from their saved records everywhere else:
// a redraw in the shop must not see an empty registry.
std::vector<QuestManager::OwnedPet> QuestManager::OwnedPets() const {
    std::vector<OwnedPet> owned;
    const GameManager* hub = GameManager::Instance();
    PetController* registry = hub ? hub->PetController() : nullptr;
    if (!registry) return owned;
    // Levels are derived from experience through the level config; without one, each pet counts as
    // level 0.
    const auto levelOf = [this](float experience) { return _levelConfig ? _levelConfig->GetCurrentLevel(experience) : 0; };
    // The presence of a WorldSceneManager is what marks the world as loaded. The live list is then
    // used alone, so a pet is not counted again from its saved record.
    if (hub->WorldSceneManager()) {
        for (const Pet* pet : registry->Pets()) {
            if (pet) owned.push_back({pet->ItemData(), pet->PetType(), levelOf(pet->Experience())});
        }
        return owned;
    }
    for (const PetSave& record : registry->SavedPets()) {
        // A record without an item GUID is passed over, as is one whose GUID finds no pet item.
        if (record.ItemGuid.empty()) continue;
        const PetItem* item = registry->GetPetItemByGUID(record.ItemGuid);
        if (item) owned.push_back({item->ItemData(), item->PetType(), levelOf(record.Experience)});
    }
    return owned;
}

QuestManager::PetCounts QuestManager::CountPets() const {
    PetCounts counts;
    // Seeds a zeroed entry per species, so that the at() lookup in QuestComplexity cannot throw
    // for a species nobody owns.
    for (const PetType species : SPECIES) counts.petTypeQuantity[species] = {};
    for (const OwnedPet& pet : OwnedPets()) {
        ++counts.owned;
        // One entry per pet, so two pets of the same kind appear twice; the first-pet check only
        // looks for presence.
        counts.ownedItems.push_back(pet.itemData);
        CountLevel(counts.loyaltyQuantity, pet.level);
        if (IsSingleSpecies(pet.petType)) CountLevel(counts.petTypeQuantity[pet.petType], pet.level);
    }
    return counts;
}

// Keeps the quests that have enough pets owned, of whatever species or level, and that pass the
// three type-specific checks. Each of those checks returns false for quest types it does not
// concern.
std::vector<const QuestData*> QuestManager::FilterAvailableQuests(const PetCounts& counts) const {
    std::vector<const QuestData*> candidates;
    for (const QuestData* quest : _questCollection) {
        if (!quest || counts.owned < quest->RequiredPetsAmount()) continue;
        if (IsSkipFirstPetQuest(*quest, counts) || IsSkipExactLoyaltyLevel(*quest, counts) ||
            IsSkipPetAction(*quest, counts)) {
            continue;
        }
        candidates.push_back(quest);
    }
    return candidates;
}

// A first-pet purchase is dropped as soon as one owned pet's item is among the listed ones. Items
// are compared by pointer, so both sides must refer to the same ItemData objects.
bool QuestManager::IsSkipFirstPetQuest(const QuestData& quest, const PetCounts& counts) {
    if (quest.QuestType() != QuestType::BUY_ITEM || !quest.IsFirstPet()) return false;
    const std::vector<ItemData*>& kinds = quest.Items();
    return std::any_of(counts.ownedItems.begin(), counts.ownedItems.end(), [&kinds](const ItemData* owned) {
        return owned && std::find(kinds.begin(), kinds.end(), owned) != kinds.end();
    });
}

bool QuestManager::IsSkipExactLoyaltyLevel(const QuestData& quest, const PetCounts& counts) {
    if (quest.QuestType() != QuestType::REACH_LOYALTY_LEVEL || !quest.IsExactLoyaltyLevel()) return false;
    const int target = quest.TargetLoyaltyLevel();
    // A target below 1 has no level beneath it, and one of 5 or more lies outside the array, so
    // both are skipped before the indexing below.
    if (target < 1 || target >= LOYALTY_LEVELS) return true;
    // Offered only while some pet stands exactly one level below the target.
    const auto& quantity = counts.loyaltyQuantity;
    // Counts are cumulative, so they drop between two levels exactly when some pet stands on the
    // lower one. With {3, 2, 2, 0, 0} a target of 3 is offered (0 < 2), while a target of 2 is
    // skipped (2 >= 2).
    return quantity[static_cast<size_t>(target)] >= quantity[static_cast<size_t>(target - 1)];
}

bool QuestManager::IsSkipPetAction(const QuestData& quest, const PetCounts& counts) {
    if (quest.QuestType() != QuestType::PET_ACTION) return false;
    const PetType species = FirstActionPetType(quest);
    // Quests for all species pass without a level check here. NONE is not a key of the map, so a
    // pet-action quest without a usable first action is skipped below.
    if (species == PetType::ALL) return false;
    const auto found = counts.petTypeQuantity.find(species);
    // At least one pet of the species must have reached the required level, or nobody could
    // perform the trick.
    return found == counts.petTypeQuantity.end() || Entry(found->second, quest.RequiredLoyaltyLevel()) <= 0;
}

// Complexity is the number of pets at or above the required level, narrowed to one species for a
// pet-action quest tied to it. The floor of 1 keeps a quest from scaling down to nothing when no
// pet qualifies.
int QuestManager::QuestComplexity(const QuestData& quest, const PetCounts& counts) {
    int n = Entry(counts.loyaltyQuantity, quest.RequiredLoyaltyLevel());
    const PetType species = FirstActionPetType(quest);
    if (quest.QuestType() == QuestType::PET_ACTION && IsSingleSpecies(species)) {
        n = Entry(counts.petTypeQuantity.at(species), quest.RequiredLoyaltyLevel());
    }
    return std::max(n, 1);
}

// Takes the candidates by value because drawn entries are erased from the list. The same counts
// that filtered the quests also scale them, so both steps see the same pets.
void QuestManager::TakeRandomDailyQuests(std::vector<const QuestData*> candidates, const PetCounts& counts) {
    engine::Random& random = engine::Runtime::Get().GetRandom();
    // A pool that filters down below the day's amount gives what it has.
    const int draws = std::min(_dailyQuestAmount, static_cast<int>(candidates.size()));
    for (int i = 0; i < draws; ++i) {
        // The upper bound is passed as the list's current size and the pick is used directly as an
        // index, so Range has to exclude that bound.
        const int pick = random.Range(0, static_cast<int>(candidates.size()));
        const QuestData& quest = *candidates[static_cast<size_t>(pick)];
        const int n = QuestComplexity(quest, counts);
        // In float, as authored: 0.1 per pet for 10 pets is 1, not 2.
        const int target = static_cast<int>(std::ceil(quest.AmountPerPet() * static_cast<float>(n)));
        // With 3 qualifying pets, 0.5 per pet, a reward of 100 and 100 per complexity, the target
        // is ceil(1.5) = 2 and the reward is 100 + 3 * 100 = 400.
        const int reward = quest.Reward() + n * quest.RewardPerComplexity();
        _dailyQuests.emplace_back(quest, reward, target);
        // Erasing the pick keeps later draws from choosing the same entry again.
        candidates.erase(candidates.begin() + pick);
    }
    _isSaveQuestData = true;
}

// Targets are fixed here and the reward is the plain base amount, with no scaling by pets. The
// tutorial quest has target 0 because OnTutorialCompleted completes it outright instead of
// counting steps.
void QuestManager::AddPreTutorialQuests() {
    const std::array<std::pair<const QuestData*, int>, 3> preTutorial{
        {{_completeTutorialQuestData, 0}, {_lovePetQuestData, 1}, {_collectPoopsQuestData, 1}}};
    for (const auto& [quest, target] : preTutorial) {
        if (quest) _dailyQuests.emplace_back(*quest, quest->Reward(), target);
    }
    _isSaveQuestData = true;
}

bool QuestManager::IsTutorialCompleted() const {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    // Without a hub or tutorial manager the tutorial counts as unfinished, which leads the draw to
    // the starter set.
    return tutorial && tutorial->IsCompleted();
}

// --- Progress hooks ---

void QuestManager::AdvanceQuests(QuestType type, const std::function<Progress(const QuestProgression&)>& match) {
    for (QuestProgression& quest : _dailyQuests) {
        if (quest.IsCompleted || quest.QuestType != type) continue;
        switch (match(quest)) {
            case Progress::STEP: IncreaseCurrentAmount(quest); break;
            case Progress::COMPLETE: MarkCompleted(quest); break;
            case Progress::NONE: break;
        }
    }
}

// With a target of 2, the first step only stores 1 and marks the record dirty; the second
// completes the quest. A target of 0 or less completes on the first step.
void QuestManager::IncreaseCurrentAmount(QuestProgression& quest) {
    ++quest.CurrentAmount;
    if (quest.CurrentAmount >= quest.TargetAmount) {
        MarkCompleted(quest);
        return;
    }
    _isSaveQuestData = true;
}

void QuestManager::MarkCompleted(QuestProgression& quest) {
    quest.IsCompleted = true;
    UpdateCompletedQuestsAmount();
    _isSaveQuestData = true;
}

QuestManager::Progress QuestManager::StepWhenListed(const std::vector<std::string>& guids, const std::string& guid) {
    return Contains(guids, guid) ? Progress::STEP : Progress::NONE;
}

// Quests are served before the poop test, because any listed item can advance them. The poop
// counter and its achievements need _poopsData to recognise the item.
void QuestManager::OnItemCollected(const ItemData* itemData) {
    if (!itemData) return;
    AdvanceQuests(QuestType::COLLECT_ITEM, [&](const QuestProgression& q) { return StepWhenListed(q.ItemGuidList, itemData->ItemGuid()); });
    if (!_poopsData || !_poopsData->IsPoopItemData(*itemData)) return;
    // Raised before the achievements are tested, so the poop that reaches the requirement is the
    // one that earns it.
    ++_collectedPoopsAmount;
    AdvanceAchievements(AchievementType::COLLECT_POOP,
                        [this](const AchievementData& a) { return _collectedPoopsAmount >= a.AmountRequirement(); });
}

void QuestManager::OnStrayDogCaptured() {
    ++_strayPetsCapturedAmount;
    AdvanceAchievements(AchievementType::CAPTURE_STRAY_PETS,
                        [this](const AchievementData& a) { return _strayPetsCapturedAmount >= a.AmountRequirement(); });
    AdvanceQuests(QuestType::CAPTURE_STRAY_DOG, [](const QuestProgression&) { return Progress::STEP; });
}

void QuestManager::OnItemBought(const ItemData* itemData) {
    if (!itemData) return;
    AdvanceQuests(QuestType::BUY_ITEM, [&](const QuestProgression& q) {
        if (!Contains(q.ItemGuidList, itemData->ItemGuid())) return Progress::NONE;
        // A target of 0, as an _amountPerPet of 0 produces, completes on the first matching
        // purchase and leaves the current amount at 0 instead of showing 1 of 0.
        return q.TargetAmount <= 0 ? Progress::COMPLETE : Progress::STEP;
    });
}

void QuestManager::OnItemUsed(const ItemData* itemData) {
    if (!itemData) return;
    AdvanceQuests(QuestType::PET_USE_ITEM, [&](const QuestProgression& q) { return StepWhenListed(q.ItemGuidList, itemData->ItemGuid()); });
}

void QuestManager::OnItemUsedInWater(const ItemData* itemData) {
    if (!itemData) return;
    AdvanceQuests(QuestType::PET_USE_ITEM_IN_WATER,
                  [&](const QuestProgression& q) { return StepWhenListed(q.ItemGuidList, itemData->ItemGuid()); });
}

void QuestManager::OnPetAction(const PetAction* petAction) {
    if (!petAction) return;
    // Counts each reported trick whichever action it was, while the quest below advances only for
    // actions on its own list.
    ++_petTricksAmount;
    AdvanceAchievements(AchievementType::PET_TRICK,
                        [this](const AchievementData& a) { return _petTricksAmount >= a.AmountRequirement(); });
    AdvanceQuests(QuestType::PET_ACTION,
                  [&](const QuestProgression& q) { return StepWhenListed(q.PetActionGuidList, petAction->GUID()); });
}

void QuestManager::OnTutorialCompleted() {
    AdvanceQuests(QuestType::COMPLETE_TUTORIAL, [](const QuestProgression&) { return Progress::COMPLETE; });
}

void QuestManager::OnNpcGreeting(NpcType npcType) {
    AdvanceQuests(QuestType::GREET_NPC,
                  [npcType](const QuestProgression& q) { return q.NpcType == npcType ? Progress::COMPLETE : Progress::NONE; });
}

void QuestManager::OnLoyaltyLevelReached(int loyaltyLevel) {
    AdvanceQuests(QuestType::REACH_LOYALTY_LEVEL, [loyaltyLevel](const QuestProgression& q) {
        // Only the exact level matches: a report of level 3 does not complete a quest whose target
        // is 2.
        return q.TargetLoyaltyLevel == loyaltyLevel ? Progress::COMPLETE : Progress::NONE;
    });
}

void QuestManager::OnAreaEntered(WorldAreaType worldAreaType) {
    AdvanceQuests(QuestType::ENTER_AREA, [worldAreaType](const QuestProgression& q) {
        return q.WorldAreaType == worldAreaType ? Progress::COMPLETE : Progress::NONE;
    });
}

// One spawn feeds two kinds of achievement: the running number of pets, and the breed, matched by
// ItemData pointer. A null item still raises the number but matches no breed.
void QuestManager::OnPetSpawned(const ItemData* petItemData) {
    ++_petsOwnedAmount;
    AdvanceAchievements(AchievementType::PETS_OWNED_AMOUNT,
                        [this](const AchievementData& a) { return _petsOwnedAmount >= a.AmountRequirement(); });
    AdvanceAchievements(AchievementType::PETS_OWNED_BREED,
                        [petItemData](const AchievementData& a) { return petItemData && a.ItemRequirement() == petItemData; });
}

// --- Achievements ---

void QuestManager::AdvanceAchievements(AchievementType type, const std::function<bool(const AchievementData&)>& passes) {
    for (AchievementData* achievement : _achievementCollection) {
        // Several achievements of one type can pass in the same call, for instance when two
        // requirements are both met by the new counter value.
        if (!achievement || achievement->AchievementType() != type) continue;
        if (achievement->AchievementState() != AchievementState::IN_PROGRESS || !passes(*achievement)) continue;
        achievement->SetAchievementState(AchievementState::PENDING_REWARD);
        ++_pendingAchievementsAmount;
        RaiseRewardingQuantity();
    }
    // Set even when nothing passed, because the hooks change their counters just before calling.
    _isSaveQuestData = true;
}

// Returns the first match, or -1 for an unknown GUID; null entries in the collection are stepped
// over.
int QuestManager::AchievementIndex(const std::string& guid) const {
    for (size_t i = 0; i < _achievementCollection.size(); ++i) {
        if (_achievementCollection[i] && _achievementCollection[i]->GUID() == guid) return static_cast<int>(i);
    }
    return -1;
}

std::vector<AchievementProgression> QuestManager::Sav_AchievementProgression() const {
    std::vector<AchievementProgression> records;
    for (const AchievementData* achievement : _achievementCollection) {
        // Achievements in progress are left out, which works because the setter first puts them
        // all back to that state.
        if (achievement && achievement->AchievementState() != AchievementState::IN_PROGRESS) records.emplace_back(*achievement);
    }
    return records;
}

void QuestManager::SetSav_AchievementProgression(const std::vector<AchievementProgression>& records) {
    // The states live in the AchievementData objects themselves, so without this reset an
    // achievement absent from the records would keep its earlier state. It also zeroes the pending
    // count that the loop rebuilds.
    ClearAchievementStates();
    for (const AchievementProgression& record : records) {
        const int index = AchievementIndex(record.GUID);
        if (index < 0) continue;
        // A state number the game does not know counts as not yet reached.
        const bool known = record.AchievementState == AchievementState::PENDING_REWARD ||
                           record.AchievementState == AchievementState::COMPLETED;
        if (!known) continue;
        _achievementCollection[static_cast<size_t>(index)]->SetAchievementState(record.AchievementState);
        if (record.AchievementState == AchievementState::PENDING_REWARD) ++_pendingAchievementsAmount;
    }
}

void QuestManager::ClearAchievementStates() {
    _pendingAchievementsAmount = 0;
    for (AchievementData* achievement : _achievementCollection) {
        if (achievement) achievement->SetAchievementState(AchievementState::IN_PROGRESS);
    }
}

void QuestManager::SetAchievementCompleted(AchievementData& achievement) {
    // Only a pending reward can be claimed; a second claim would drive the count below zero.
    if (achievement.AchievementState() != AchievementState::PENDING_REWARD) return;
    achievement.SetAchievementState(AchievementState::COMPLETED);
    // The count follows the state change made just above, keeping it in step with the number of
    // achievements waiting for a claim.
    --_pendingAchievementsAmount;
    RaiseRewardingQuantity();
    _isSaveQuestData = true;
}

// --- Daily-reward calendar ---

bool QuestManager::IsDailyRewardClaimed() const {
    // A day outside the slots reads as claimed, so an empty calendar shows no badge, and
    // SetDailyRewardClaimed never indexes past the end.
    if (_currentDailyRewardDay < 0 || static_cast<size_t>(_currentDailyRewardDay) >= _dailyRewards.size()) return true;
    return _dailyRewards[static_cast<size_t>(_currentDailyRewardDay)].IsClaimed;
}

int QuestManager::DailyRewardNotificationAmount() const {
    return _dailyRewards.empty() || IsDailyRewardClaimed() ? 0 : 1;
}

bool QuestManager::CanClaimDailyReward(int index, const platform::DateTime& windowStart) const {
    // The index alone is not enough: if slot 0 goes unclaimed on Monday, Tuesday's new calendar
    // starts at slot 0 again, and only the differing window start rejects the late claim.
    return index == _currentDailyRewardDay && !IsDailyRewardClaimed() && windowStart == _dailyRewardStartDate;
}

void QuestManager::SetDailyRewardClaimed(int index) {
    if (index != _currentDailyRewardDay || IsDailyRewardClaimed()) return;
    _dailyRewards[static_cast<size_t>(index)].IsClaimed = true;
    // A claim on Monday sets the window from Tuesday 00:00 to Wednesday 00:00. The day index stays
    // put until Tuesday begins; letting Wednesday 00:00 pass without a claim restarts the
    // calendar.
    _dailyRewardStartDate = Now().StartOfNextDay();
    _dailyRewardEndDate = _dailyRewardStartDate.AddDays(1);
    RaiseRewardingQuantity();
    const GameManager* hub = GameManager::Instance();
    if (NotificationManager* notifications = hub ? hub->NotificationManager() : nullptr) {
        notifications->RefreshLocalNotification();
    }
    _isSaveQuestData = true;
}

// Builds one slot per calendar row and starts again at day 0, with a window covering today. Item
// rewards are chosen now and stored as GUIDs, so a slot's item stays fixed until the next rebuild.
void QuestManager::GenerateDailyReward() {
    _dailyRewards.clear();
    const GameManager* hub = GameManager::Instance();
    const PetController* registry = hub ? hub->PetController() : nullptr;
    const int petSlots = registry ? registry->SlotCount() : 0;
    engine::Random& random = engine::Runtime::Get().GetRandom();
    for (const DailyRewardData& row : _dailyRewardCollection) {
        if (row.RewardType == RewardType::ITEM) {
            const std::vector<ItemData*>& items = row.RewardItemCollection;
            // The empty test comes first so that no random pick is made from an empty list; the
            // slot is still added, to keep the slots aligned with the rows.
            const ItemData* item = items.empty() ? nullptr : items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
            _dailyRewards.emplace_back(row.RewardType, 0, item ? item->ItemGuid() : std::string());
        } else {
            // Scales with the pet slots, not with the pets owned: 50 plus 10 per pet with 4 slots
            // gives 90. Without a registry the base amount stands alone.
            _dailyRewards.emplace_back(row.RewardType, row.RewardAmount + row.RewardAmountPerPet * petSlots, std::string());
        }
    }
    _dailyRewardStartDate = Now().StartOfDay();
    _dailyRewardEndDate = _dailyRewardStartDate.AddDays(1);
    _currentDailyRewardDay = 0;
    RaiseRewardingQuantity();
    _isSaveQuestData = true;
}

// Leaves the window dates alone, since the claim before it already set them. Moving past the last
// slot builds a fresh calendar, which sets its own dates.
void QuestManager::IncreaseDailyRewardDay() {
    ++_currentDailyRewardDay;
    // The clamp keeps a negative day from turning into a huge unsigned number and triggering a
    // rebuild.
    if (static_cast<size_t>(std::max(_currentDailyRewardDay, 0)) < _dailyRewards.size()) {
        RaiseRewardingQuantity();
    } else {
        GenerateDailyReward();
    }
    _isSaveQuestData = true;
}

void QuestManager::CheckDailyRewardOnStart(const platform::DateTime& now) {
    // A game without calendar rows has no calendar to keep.
    if (_dailyRewardCollection.empty()) return;
    // An expired window means a day was missed, so the streak begins anew instead of moving on one
    // slot.
    if (_dailyRewards.empty() || _dailyRewardEndDate < now) {
        GenerateDailyReward();
        return;
    }
    // The next slot opens only when the old one is claimed and its new window has begun. An
    // unclaimed slot stays current until its window ends.
    if (_dailyRewardStartDate < now && IsCurrentSlotClaimed()) IncreaseDailyRewardDay();
}

// Applies the same rules as the start check while the game runs, and refreshes the reward menu
// after a change, so an open menu follows the calendar across midnight.
void QuestManager::CheckDailyRewardEveryFrame(const platform::DateTime& now) {
    if (_dailyRewardCollection.empty()) return;
    if (_dailyRewardEndDate < now) {
        GenerateDailyReward();
        RefreshDailyRewardMenu();
        return;
    }
    if (_dailyRewardStartDate >= now || !IsCurrentSlotClaimed()) return;
    IncreaseDailyRewardDay();
    RefreshDailyRewardMenu();
}

std::optional<DailyRewardCalendarState> QuestManager::DailyRewardCalendar() const {
    if (_dailyRewards.empty()) return std::nullopt;
    return DailyRewardCalendarState{IsDailyRewardClaimed(), _currentDailyRewardDay, _dailyRewardEndDate};
}

void QuestManager::RaiseRewardingQuantity() const {
    // The event carries no count, so listeners have to read the amounts themselves. Callers
    // therefore update the counters before raising it.
    if (_updateRewardingQuantity) _updateRewardingQuantity->Raise();
}

// Each link from the UI controller to the menu may be absent, in which case nothing is refreshed.
void QuestManager::RefreshDailyQuestMenu() const {
    const UIController* ui = UIController::Instance();
    const ToDoPanel* panel = ui ? ui->TodoPanel() : nullptr;
    if (DailyQuestMenu* menu = panel ? panel->DailyQuestMenu() : nullptr) menu->UpdateIfActive();
}

void QuestManager::RefreshDailyRewardMenu() const {
    const UIController* ui = UIController::Instance();
    const ToDoPanel* panel = ui ? ui->TodoPanel() : nullptr;
    if (DailyRewardMenu* menu = panel ? panel->DailyRewardMenu() : nullptr) menu->UpdateIfActive();
}

// Lists the authored settings and references; progress, counters and dates stay out because they
// are run state. The minimum of 0 keeps the number of draws from going negative. Three quest
// methods are also exposed by name.
void QuestManager::Describe(engine::TypeBuilder<QuestManager>& t) {
    t.Field("_levelConfig", &QuestManager::_levelConfig)
        .Field("_dailyQuestAmount", &QuestManager::_dailyQuestAmount)
        .Min(0)
        .Field("_completeTutorialQuestData", &QuestManager::_completeTutorialQuestData)
        .Field("_lovePetQuestData", &QuestManager::_lovePetQuestData)
        .Field("_collectPoopsQuestData", &QuestManager::_collectPoopsQuestData)
        .Field("_questCollection", &QuestManager::_questCollection)
        .Field("_dailyRewardCollection", &QuestManager::_dailyRewardCollection)
        .Field("_achievementCollection", &QuestManager::_achievementCollection)
        .Field("_poopsData", &QuestManager::_poopsData)
        .Field("_updateRewardingQuantity", &QuestManager::_updateRewardingQuantity)
        .Method("GenerateDailyQuests", &QuestManager::GenerateDailyQuests)
        .Method("ClearDailyQuests", &QuestManager::ClearDailyQuests)
        .Method("CompleteDailyQuests", &QuestManager::CompleteDailyQuests);
}

}  // namespace game
