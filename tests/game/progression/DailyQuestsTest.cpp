/*
 * Exercises the daily quests of a fully booted game: which quests a day draws, how target and
 * reward scale with the pets, how game events advance a quest, and when a day is redrawn and
 * saved. Quest definitions are built from JSON fields and drawn through the quest manager, while
 * the event tests skip the draw and put one hand-made record at index 0, where they then look for
 * its progress. Draws depend on the pets, the clock and the runtime's random generator, so a test
 * sets up what matters to it before drawing.
 */
#include "tests/game/progression/ProgressionTest.h"

#include "engine/physics/BoxCollider.h"
#include "game/pets/PetInteraction.h"
#include "game/pets/tricks/PetAction.h"
#include "game/world/scenery/WorldArea.h"
#include "game/progression/QuestData.h"
#include "game/world/items/ItemData.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using game::QuestProgression;
using game::QuestType;
using progression_test::ProgressionTest;

class DailyQuestsTest : public ProgressionTest {
protected:
    // The fields are spliced in after the title and a comma, so the text needs at least one field
    // and no trailing comma, or the JSON parser throws. The fixture owns the result, so its
    // address can be handed to the quest manager.
    game::QuestData& Quest(const std::string& fields) {
        return Make<game::QuestData>(R"({"title": "Quest_Test", )" + fields + "}");
    }
    // Draws today's quests from this pool, with the tutorial done.
    std::vector<QuestProgression> Draw(std::vector<game::QuestData*> pool) {
        // The pool replaces the manager's collection for later draws too. The day is returned as a
        // copy, so an earlier draw stays readable after the next one.
        Quests().SetQuestCollection(std::move(pool));
        Quests().GenerateDailyQuests();
        return Quests().DailyQuests();
    }
    const game::ItemData& Item(const std::string& name) { return Asset<game::ItemData>("defs/items/" + name + ".json"); }
    // One quest record of a type, as a day's list holds it.
    void Hold(QuestProgression quest) { Quests().SetDailyQuests({std::move(quest)}); }
};

// Fields not set here keep their defaults, so the quest starts open with no progress. Area,
// greeting and level quests also need their own target field, which the caller fills in.
QuestProgression Record(QuestType type, int target, std::vector<std::string> items = {}, std::vector<std::string> tricks = {}) {
    QuestProgression quest;
    quest.QuestType = type;
    quest.TargetAmount = target;
    quest.ItemGuidList = std::move(items);
    quest.PetActionGuidList = std::move(tricks);
    return quest;
}

TEST_F(DailyQuestsTest, ANewGameHoldsThePreTutorialQuestsAndTheTutorialQuestCompletesOnlyThroughItsHook) {
    // Held by reference, so the checks after each event read the manager's live list.
    const std::vector<QuestProgression>& quests = Quests().DailyQuests();
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[0].QuestType, QuestType::COMPLETE_TUTORIAL);
    EXPECT_EQ(quests[0].TargetAmount, 0);
    EXPECT_EQ(quests[1].TargetAmount, 1);
    EXPECT_EQ(quests[2].QuestType, QuestType::COLLECT_ITEM);
    // The game boots at 10:00 on 27 December, so the next draw is due at the midnight that
    // follows.
    EXPECT_EQ(Quests().DailyQuestUpdateTime().ToString(), "2026-12-28T00:00:00");
    EXPECT_FALSE(Quests().IsSaveQuestData()) << "Init wrote the drawn quests";
    EXPECT_FALSE(SavedQuestRecord()["SavCurrentDailyQuests"].empty());

    // Current and target amount are both 0 here, so a bare comparison of the two would already
    // call the quest done.
    Quests().OnItemBought(&Item("dog_food_bag"));
    EXPECT_FALSE(quests[0].IsCompleted) << "a target of 0 is not reached by other events";
    // This has to be a copy: the reference above would show a redrawn list on both sides of the
    // comparison.
    const std::vector<QuestProgression> before = quests;
    Quests().Init();
    EXPECT_EQ(Quests().DailyQuests(), before) << "a second Init in the run draws nothing";

    Quests().OnTutorialCompleted();
    EXPECT_TRUE(quests[0].IsCompleted);
    EXPECT_EQ(Quests().DailyQuestNotificationAmount(), 1);
}

// The target is the number of counted pets times _amountPerPet; the reward is _reward plus that
// number times _rewardPerComplexity. In the first draw the two dogs at level 3 count and the level
// 1 cat does not, which gives 2 x 1.5 = 3 and 100 + 2 x 50 = 200.
TEST_F(DailyQuestsTest, TheDrawScalesTargetAndRewardByThePetsAtTheRequiredLevel) {
    CompleteTutorial();
    Adopt(0, progression_test::LABRADOR, 3);
    Adopt(1, progression_test::PUG, 3);
    Adopt(2, progression_test::CAT, 1);
    // Pets at or above level 2: two; a third of a quest per pet is counted in float, as authored.
    const std::vector<QuestProgression> drawn = Draw({
        &Quest(R"("_questType": 1, "_amountPerPet": 1.5, "_reward": 100, "_rewardPerComplexity": 50, "_requiredLoyaltyLevel": 2)"),
    });
    ASSERT_EQ(drawn.size(), 1u) << "one candidate gives one quest, not a draw from an empty list";
    EXPECT_EQ(drawn[0].TargetAmount, 3);
    EXPECT_EQ(drawn[0].Reward, 200);

    // In float, 3 x 0.33333334 rounds to exactly 1. In double it stays slightly above 1, and
    // rounding up would then ask for 2. The reward field left out here stands at 100 per pet,
    // hence 0 + 3 x 100 = 300.
    const std::vector<QuestProgression> third = Draw({&Quest(R"("_questType": 1, "_amountPerPet": 0.33333334, "_reward": 0)")});
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].TargetAmount, 1) << "a third per pet for three pets is one, not two";
    EXPECT_EQ(third[0].Reward, 300) << "three pets at 100 coins each";

    // The highest level owned is 3, so no pet counts. The count is then taken as 1, giving 1 x 2 =
    // 2 instead of a target of 0.
    const std::vector<QuestProgression> unreached = Draw({&Quest(R"("_questType": 1, "_amountPerPet": 2, "_requiredLoyaltyLevel": 4)"),});
    ASSERT_EQ(unreached.size(), 1u);
    EXPECT_EQ(unreached[0].TargetAmount, 2) << "a level no pet reaches still counts as one";

    // The dogs' last threshold gives level 5, past the counted levels: it counts as the top one.
    Registry().PetAt(0)->SetExperience(progression_test::DogExperienceForLevel(5));
    // One dog now stands at level 5 and is counted for the required level 4, so the target is 1 x
    // 2 = 2.
    const std::vector<QuestProgression> top = Draw({&Quest(R"("_questType": 1, "_amountPerPet": 2, "_requiredLoyaltyLevel": 4)")});
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].TargetAmount, 2);
}

TEST_F(DailyQuestsTest, ADayDrawsThreeDifferentQuestsAndTheSameSeedDrawsTheSameDay) {
    CompleteTutorial();
    std::vector<game::QuestData*> pool;
    // The eight candidates differ in nothing but the reward, which therefore serves as the
    // identity of a drawn quest.
    for (int i = 0; i < 8; ++i) pool.push_back(&Quest(R"("_questType": 5, "_npcType": 0, "_reward": )" + std::to_string(i)));
    const auto rewards = [](const std::vector<QuestProgression>& quests) {
        std::vector<int> out;
        for (const QuestProgression& q : quests) out.push_back(q.Reward);
        return out;
    };
    // Drawing consumes random numbers, so the seed is set again before the second draw. The
    // rewards are compared as lists, which means the order of the day has to repeat as well, not
    // just the selection.
    Rt().GetRandom().SetSeed(7);
    const std::vector<int> first = rewards(Draw(pool));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u) << "no quest twice in a day";
    Rt().GetRandom().SetSeed(7);
    EXPECT_EQ(rewards(Draw(pool)), first);
}

// At most three candidates pass the filter in each pool, and a day has room for three, so the
// results do not depend on the random draw.
TEST_F(DailyQuestsTest, TheFilterFollowsThePetsOwned) {
    CompleteTutorial();
    game::QuestData& firstDog = Quest(R"("_questType": 2, "_isFirstPet": true, "_items": ["defs/items/pet_beagle.json", "defs/items/pet_pug.json"])");
    game::QuestData& needsPet = Quest(R"("_questType": 1, "_requiredPetsAmount": 1)");
    game::QuestData& exactTwo = Quest(R"("_questType": 6, "_isExactLoyaltyLevel": true, "_targetLoyaltyLevel": 2)");
    game::QuestData& catAction = Quest(R"("_questType": 7, "_amountPerPet": 1)");
    // The candidates share one title, so they are told apart by quest type. The multiset drops the
    // draw order but would still reveal a quest drawn twice.
    const auto titles = [&](const std::vector<game::QuestData*>& pool) {
        std::multiset<QuestType> types;
        for (const QuestProgression& q : Draw(pool)) types.insert(q.QuestType);
        return types;
    };
    // No pets: only the first-pet quest passes (the trick quest has no tricks, so no species).
    EXPECT_EQ(titles({&firstDog, &needsPet, &exactTwo, &catAction}), (std::multiset<QuestType>{QuestType::BUY_ITEM}));

    // Level 1 is one below the exact target of 2, which lets the loyalty quest in. A Labrador is
    // not among the first-pet quest's items, so that quest stays available despite two pets.
    Adopt(0, progression_test::LABRADOR, 1);
    Adopt(1, progression_test::LABRADOR, 3);
    EXPECT_EQ(titles({&firstDog, &exactTwo}), (std::multiset<QuestType>{QuestType::BUY_ITEM, QuestType::REACH_LOYALTY_LEVEL}))
        << "a pet stands exactly one level below the target";
    // The dogs now stand at levels 2 and 4. Neither is at level 1, so the exact loyalty quest
    // drops out.
    Registry().PetAt(0)->SetExperience(progression_test::DogExperienceForLevel(2));
    Registry().PetAt(1)->SetExperience(progression_test::DogExperienceForLevel(4));
    EXPECT_EQ(titles({&firstDog, &exactTwo, &needsPet}), (std::multiset<QuestType>{QuestType::BUY_ITEM, QuestType::CAPTURE_STRAY_DOG}));

    Adopt(2, progression_test::PUG, 1);
    EXPECT_EQ(titles({&firstDog, &needsPet}), (std::multiset<QuestType>{QuestType::CAPTURE_STRAY_DOG}))
        << "a pug owned ends the first-dog quest";
}

// Each hook advances only the open quests of its own type that name what happened.
TEST_F(DailyQuestsTest, EveryHookCountsItsOwnQuests) {
    const std::string poop = Item("small_poop").ItemGuid();
    const std::string bowl = Item("dog_food_bowl").ItemGuid();
    const std::string stick = Item("stick").ItemGuid();
    const game::PetAction& sit = Asset<game::PetAction>("defs/tricks/dog_sit.json");
    const game::PetAction& lay = Asset<game::PetAction>("defs/tricks/dog_lay.json");
    // One row of the table: a starting record, a near miss that must leave it unchanged, and the
    // event that must advance it, with the amount and completion expected afterwards.
    struct Case {
        const char* name;
        QuestProgression quest;
        std::function<void()> other;  // an event the quest must ignore
        std::function<void()> match;
        int amountAfterMatch;
        bool completed;
    };
    // Area, greeting and level quests complete in one go when the value matches, so their rows
    // expect a current amount of 0 together with completion.
    QuestProgression beach = Record(QuestType::ENTER_AREA, 1);
    beach.WorldAreaType = game::WorldAreaType::BEACH;
    QuestProgression poodle = Record(QuestType::GREET_NPC, 1);
    poodle.NpcType = game::NpcType::MR_POODLE;
    QuestProgression level3 = Record(QuestType::REACH_LOYALTY_LEVEL, 1);
    level3.TargetLoyaltyLevel = 3;
    game::QuestManager& q = Quests();
    // The near misses are chosen close to the match: the bowl used in water does not count for the
    // plain use quest, and the stick used on land does not count for the water quest. Rows with a
    // target of 2 show that one event adds 1 and leaves the quest open. The lambdas capture by
    // reference, so the locals above must outlive the loop.
    const std::vector<Case> cases = {
        {"collect", Record(QuestType::COLLECT_ITEM, 2, {poop}), [&] { q.OnItemCollected(&Item("medium_poop")); },
         [&] { q.OnItemCollected(&Item("small_poop")); }, 1, false},
        {"stray", Record(QuestType::CAPTURE_STRAY_DOG, 1), [&] { q.OnItemBought(&Item("small_poop")); },
         [&] { q.OnStrayDogCaptured(); }, 1, true},
        {"buy", Record(QuestType::BUY_ITEM, 2, {bowl}), [&] { q.OnItemUsed(&Item("dog_food_bowl")); },
         [&] { q.OnItemBought(&Item("dog_food_bowl")); }, 1, false},
        {"buy with target 0", Record(QuestType::BUY_ITEM, 0, {bowl}), [&] { q.OnItemBought(&Item("stick")); },
         [&] { q.OnItemBought(&Item("dog_food_bowl")); }, 0, true},
        {"use", Record(QuestType::PET_USE_ITEM, 2, {bowl}), [&] { q.OnItemUsedInWater(&Item("dog_food_bowl")); },
         [&] { q.OnItemUsed(&Item("dog_food_bowl")); }, 1, false},
        {"water", Record(QuestType::PET_USE_ITEM_IN_WATER, 1, {stick}), [&] { q.OnItemUsed(&Item("stick")); },
         [&] { q.OnItemUsedInWater(&Item("stick")); }, 1, true},
        {"trick", Record(QuestType::PET_ACTION, 2, {}, {sit.GUID()}), [&] { q.OnPetAction(&lay); },
         [&] { q.OnPetAction(&sit); }, 1, false},
        {"area", beach, [&] { q.OnAreaEntered(game::WorldAreaType::PARK); },
         [&] { q.OnAreaEntered(game::WorldAreaType::BEACH); }, 0, true},
        {"greet", poodle, [&] { q.OnNpcGreeting(game::NpcType::MRS_POODLE); },
         [&] { q.OnNpcGreeting(game::NpcType::MR_POODLE); }, 0, true},
        {"level", level3, [&] { q.OnLoyaltyLevelReached(2); }, [&] { q.OnLoyaltyLevelReached(3); }, 0, true},
        {"tutorial", Record(QuestType::COMPLETE_TUTORIAL, 0), [&] { q.OnNpcGreeting(game::NpcType::FILLER); },
         [&] { q.OnTutorialCompleted(); }, 0, true},
    };
    for (const Case& c : cases) {
        Hold(c.quest);
        // Lowered after the record is placed, so that a raised flag at the end of the round comes
        // from the events and not from the setup.
        q.SetIsSaveQuestData(false);
        c.other();
        // The whole record is compared, so a near miss may not alter the progress or any other
        // compared field.
        EXPECT_EQ(q.DailyQuests()[0], c.quest) << c.name << ": another event leaves it";
        c.match();
        EXPECT_EQ(q.DailyQuests()[0].CurrentAmount, c.amountAfterMatch) << c.name;
        EXPECT_EQ(q.DailyQuests()[0].IsCompleted, c.completed) << c.name;
        EXPECT_TRUE(q.IsSaveQuestData()) << c.name << ": a change marks the record";
    }

    // A completed quest counts no further, and nothing fails on an item without a definition.
    Hold(Record(QuestType::CAPTURE_STRAY_DOG, 1));
    // The first capture completes the quest at 1 of 1; the second must leave the amount at 1.
    q.OnStrayDogCaptured();
    q.OnStrayDogCaptured();
    EXPECT_EQ(q.DailyQuests()[0].CurrentAmount, 1);
    q.OnItemCollected(nullptr);
    q.OnPetAction(nullptr);
}

// A pet's own level-up and its walk into a marked area reach the quests.
TEST_F(DailyQuestsTest, APetReportsItsNewLevelAndTheAreasItEnters) {
    CompleteTutorial();
    game::Pet& dog = Adopt(0, progression_test::LABRADOR, 1);
    QuestProgression level = Record(QuestType::REACH_LOYALTY_LEVEL, 1);
    level.TargetLoyaltyLevel = 2;
    Hold(level);
    // From 0 experience, 150 lies between the thresholds of 100 and 300, so the dog reaches level
    // 2. No quest hook is called here: the pet itself has to report the level.
    dog.IncreaseExperience(150);
    ASSERT_EQ(dog.Level(), 2);
    EXPECT_TRUE(Quests().DailyQuests()[0].IsCompleted) << "the level the pet reached";

    QuestProgression park = Record(QuestType::ENTER_AREA, 1);
    park.WorldAreaType = game::WorldAreaType::PARK;
    // Replaces the finished level quest, so index 0 now refers to the park quest.
    Hold(park);
    engine::GameObject& area = Rt().CreateObject("Park");
    area.AddComponent<game::WorldArea>();
    auto& trigger = area.AddComponent<engine::BoxCollider>();
    game::PetInteraction* router = dog.Owner().GetComponentInChildren<game::PetInteraction>();
    ASSERT_NE(router, nullptr);
    // The trigger callback is called directly, so the result needs no movement or physics step.
    router->OnTriggerEnter(trigger);
    EXPECT_TRUE(Quests().DailyQuests()[0].IsCompleted) << "the park's trigger entered";
}

TEST_F(DailyQuestsTest, MidnightRedrawsInTheWorldAndInTheShopWithThePetsKnown) {
    CompleteTutorial();
    Adopt(0, progression_test::LABRADOR, 1);
    // This only changes the pool. The three quests of the new game stay in the list until the next
    // draw.
    Quests().SetQuestCollection({&Quest(R"("_questType": 1, "_requiredPetsAmount": 1, "_reward": 7)")});
    Quests().CompleteDailyQuests();
    // A frame runs before the clock advances by its sixtieth of a second, so this one still sees
    // 23:59:59.
    SetClock("2026-12-27T23:59:59");
    Frames(1);
    EXPECT_EQ(Quests().DailyQuestNotificationAmount(), 3) << "still the same day";
    SetClock("2026-12-28T00:00:01");
    Frames(1);
    ASSERT_EQ(Quests().DailyQuests().size(), 1u) << "the next frame after midnight draws the new day";
    // The reward is 7 plus 100 for the one pet. The notification count falls from 3 to 0 because
    // the new quest is not completed.
    EXPECT_EQ(Quests().DailyQuests()[0].Reward, 107) << "yesterday's unclaimed quests are gone";
    EXPECT_EQ(Quests().DailyQuestNotificationAmount(), 0);
    EXPECT_EQ(Quests().DailyQuestUpdateTime().ToString(), "2026-12-29T00:00:00");

    // In the shop the live pets are gone; their records still say one is owned.
    Hub().LoadShopScene({0, 0, 0}, true);
    Seconds(2);
    ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    // The pool still holds just the quest that requires a pet, so a pet count of 0 at this draw
    // would leave the day empty.
    SetClock("2026-12-29T00:00:01");
    Frames(2);
    ASSERT_EQ(Quests().DailyQuests().size(), 1u) << "a redraw outside the world does not forget the pets";
    EXPECT_EQ(Quests().DailyQuestUpdateTime().ToString(), "2026-12-30T00:00:00");
}

TEST_F(DailyQuestsTest, TheQuestRecordComesBackAfterARestart) {
    CompleteTutorial();
    Adopt(0, progression_test::LABRADOR, 1);
    // The trick entry gives the second list of the record something to bring back as well.
    Hold(Record(QuestType::COLLECT_ITEM, 3, {Item("small_poop").ItemGuid()}, {"trick-sit"}));
    // Two things move at once: the held quest goes to 1 of 3, and the achievement counter for
    // poops goes to 1.
    Quests().OnItemCollected(&Item("small_poop"));
    Quests().OnPetSpawned(&Item("pet_labrador"));
    Quests().OnStrayDogCaptured();
    // Copied, because the restart destroys the manager that owns the list.
    const std::vector<QuestProgression> quests = Quests().DailyQuests();
    Hub().LoadingManager()->SaveAllData(true);
    EXPECT_FALSE(Quests().IsSaveQuestData());

    const nlohmann::ordered_json record = SavedQuestRecord();
    std::vector<std::string> names;
    for (const auto& [name, value] : record.items()) names.push_back(name);
    // Ordered JSON keeps the keys as they stand in the file, so a missing, extra or reordered key
    // fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"SavCurrentDailyQuests", "SavDailyQuestsUpdateTime", "SavDailyReward",
                                               "SavDailyRewardDay", "SavDailyRewardStartDate", "SavDailyRewardEndDate",
                                               "SavAchievementsProgression", "SavAchievementsPoopCollected",
                                               "SavAchievementsPetsOwned", "SavAchievementsStrayPetsCaptured"}));

    // The restart returns to the same morning, before the saved update time, so the record is
    // restored without a new draw.
    Restart();
    EXPECT_EQ(Quests().DailyQuests(), quests);
    EXPECT_EQ(Quests().CollectedPoopsAmount(), 1);
    EXPECT_EQ(Quests().PetsOwnedAmount(), 1);
    EXPECT_EQ(Quests().StrayPetsCapturedAmount(), 1);
    EXPECT_EQ(Quests().PetTricksAmount(), 0) << "the trick count is not saved";
    EXPECT_FALSE(Quests().IsSaveQuestData()) << "nothing changed on the way back";
}

}  // namespace
