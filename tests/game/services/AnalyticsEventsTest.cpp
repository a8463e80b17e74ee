/*
 * Checks the analytics events the game writes to its log file: first the names and parameters of
 * single events, then the play-time milestones that send user statistics. The event tests call the
 * static senders directly and read the last line back as JSON. The milestone tests set the
 * player's saved play time, run the game with PlayFor and count event names. That count covers the
 * whole log, which a Restart on the same data folder keeps.
 */
#include "engine/content/AssetDatabase.h"
#include "game/pets/PetController.h"
#include "game/services/AnalyticStatsData.h"
#include "game/services/AnalyticsEvents.h"
#include "tests/game/services/ServicesTest.h"

#include <functional>
#include <limits>

using game::AnalyticsEvents;
using nlohmann::ordered_json;
using services_test::ServicesTest;

namespace {

class AnalyticsEventsTest : public ServicesTest {
protected:
    AnalyticsEventsTest() { Start(); }
    // Gives a null JSON value when nothing has been sent. AnalyticsEvents() with parentheses calls
    // the reader inherited from ServicesTest, while AnalyticsEvents:: in the tests names the game
    // class, because C++ considers only types and namespaces before a double colon.
    ordered_json LastEvent() const {
        const std::vector<ordered_json> events = AnalyticsEvents();
        return events.empty() ? ordered_json() : events.back();
    }
    // Replaces the saved slots and then clears the first ones, so SavedPets(3, 1) leaves slot 0
    // empty and two beagles after it. empty must not exceed slots, or the loop would index past
    // the end.
    void SavedPets(int slots, int empty) {
        std::vector<game::PetSave>& pets = Hub().PetController()->SavedPets();
        pets.assign(static_cast<size_t>(slots), game::PetSave{.ItemGuid = "pet-beagle"});
        for (int i = 0; i < empty; ++i) pets[static_cast<size_t>(i)] = {};
    }
};

// One sender call and what it should log. An event without parameters needs
// ordered_json::object(), because an empty pair of braces would make a null, which dumps as null
// and not as {}.
struct EventCase {
    const char* name;
    std::function<void()> send;
    const char* event;
    ordered_json parameters;
};

TEST_F(AnalyticsEventsTest, EveryEventGoesOutWithItsNameAndParametersInOrder) {
    // Only the loyalty level is shifted by one on its way out, 2 becoming 3; the reward day and
    // the tutorial step go out with the number passed in.
    const EventCase cases[] = {
        {"coin purchase", [] { AnalyticsEvents::BuyItemCoins("g-ball", "Tennis Ball", 70); }, "BUY_ITEM_COINS",
         {{"ITEM_GUID", "g-ball"}, {"ITEM_NAME", "Tennis Ball"}, {"COINS_LEFT", 70}}},
        {"diamond purchase", [] { AnalyticsEvents::BuyItemDiamonds("g-cat", "Cat", 5); }, "BUY_ITEM_DIAMONDS",
         {{"ITEM_GUID", "g-cat"}, {"ITEM_NAME", "Cat"}, {"DIAMONDS_LEFT", 5}}},
        {"loyalty level 2 (0-based) sends 3", [] { AnalyticsEvents::LoyaltyLevelReached(2, "Beagle"); },
         "LOYALTY_LEVEL_REACHED", {{"LOYALTY_LEVEL", 3}, {"ITEM_NAME", "Beagle"}}},
        {"daily quest", [] { AnalyticsEvents::DailyQuestCompleted("Feed your pets", 250); }, "DAILY_QUEST_COMPLETED",
         {{"QUEST_NAME", "Feed your pets"}, {"COINS_LEFT", 250}}},
        {"achievement, the name as the dashboards spell it",
         [] { AnalyticsEvents::AchievementCompleted("Poop Master", 900); }, "AHIEVEMENT_COMPLETED",
         {{"ACHIEVEMENT_NAME", "Poop Master"}, {"COINS_LEFT", 900}}},
        {"daily reward", [] { AnalyticsEvents::DailyRewardClaim(3, 120, 8); }, "DAILY_REWARD_CLAIM",
         {{"DAY_NUMBER", "Day 3"}, {"COINS_LEFT", 120}, {"DIAMONDS_LEFT", 8}}},
        {"first shop visit leaves step 0", [] { AnalyticsEvents::TutorialStepCompleted(0); }, "TUTORIAL_STEP_COMPLETED",
         {{"TUTORIAL_STEP", "Step 0"}}},
        {"tutorial completed at step 5", [] { AnalyticsEvents::TutorialStepCompleted(5); }, "TUTORIAL_STEP_COMPLETED",
         {{"TUTORIAL_STEP", "Step 5"}}},
        {"poop", [] { AnalyticsEvents::PoopCollected("Large Poop", 40); }, "POOP_COLLECTED",
         {{"ITEM_NAME", "Large Poop"}, {"COINS_LEFT", 40}}},
        {"stray", [] { AnalyticsEvents::StrayPetCapture(600); }, "STRAY_PET_CAPTURE", {{"COINS_LEFT", 600}}},
        {"rate us", [] { AnalyticsEvents::RateUsSend(4); }, "RATE_US", {{"PARAM_STARS", 4}}},
        {"privacy shown", [] { AnalyticsEvents::PrivacyPolicyShown(); }, "EVENT_PRIVACY_POLICY_SHOWN",
         ordered_json::object()},
        {"privacy accepted", [] { AnalyticsEvents::PrivacyPolicyAccepted(); }, "EVENT_PRIVACY_POLICY_ACCEPTED",
         ordered_json::object()},
    };
    for (const EventCase& c : cases) {
        c.send();
        const ordered_json event = LastEvent();
        EXPECT_EQ(event["event"], c.event) << c.name;
        // Comparing the dumped text checks order and number format together: 70 and 70.0 would not
        // match.
        EXPECT_EQ(event["parameters"].dump(), c.parameters.dump()) << c.name;
    }
}

TEST_F(AnalyticsEventsTest, UserStatsSummariseTheTotalsAndThePetSlots) {
    SavedPets(3, 1);
    // 300 s are 5 minutes, so 500 coins earned give 100 a minute and 200 spent give 40. The shares
    // are fractions of 1: 125 / 500 = 0.25, 250 / 500 = 0.5 and 50 / 200 = 0.25. The treats go out
    // under the TOYS name, as 20 / 200 = 0.1.
    AnalyticsEvents::UserStats("USER_STATS_5_MINUTE", {.gameplayDuration = 300.0f,
                                                       .totalCoinsEarned = 500,
                                                       .totalCoinsSpend = 200,
                                                       .coinsEarnedPoops = 125,
                                                       .coinsEarnedQuests = 250,
                                                       .coinsSpendFood = 50,
                                                       .coinsSpendTreats = 20,
                                                       .petLoyaltyLevels = {0, 2, 4}});
    const ordered_json event = LastEvent();
    EXPECT_EQ(event["event"], "USER_STATS_5_MINUTE");
    const ordered_json expected = {{"COINS_EARNED_PER_MINUTE", 100.0}, {"COINS_SPEND_PER_MINUTE", 40.0},
                                   {"PET_LOYALTY_LEVEL_1", 3},         {"PET_LOYALTY_LEVEL_3", 2},
                                   {"PET_LOYALTY_LEVEL_5", 1},         {"COINS_PERCENT_POOPS", 0.25},
                                   {"COINS_PERCENT_QUESTS", 0.5},      {"COINS_SPEND_FOOD_PERCENT", 0.25},
                                   {"COINS_SPEND_TOYS_PERCENT", 0.1f}};
    // This has to be an ASSERT, because sent moves in step with the expected list and would run
    // past the end if fewer parameters had been sent.
    ASSERT_EQ(event["parameters"].size(), expected.size());
    auto sent = event["parameters"].begin();
    for (const auto& [name, value] : expected.items()) {
        EXPECT_EQ(sent.key(), name);
        EXPECT_NEAR(sent.value().get<double>(), value.get<double>(), 1e-4) << name;  // single precision
        ++sent;
    }
}

TEST_F(AnalyticsEventsTest, NothingToDivideBySendsZeroNeverNaN) {
    // Duration and totals are all zero here, so each rate and share would be 0 / 0 without a
    // guard.
    AnalyticsEvents::UserStats("USER_STATS_5_MINUTE", {});
    const ordered_json event = LastEvent();
    for (const auto& [name, value] : event["parameters"].items()) {
        // nlohmann writes NaN and infinity as null, so a bad division shows up in the file as a
        // value that is not a number. Calling get<double> on a null would throw, hence the
        // condition below.
        EXPECT_TRUE(value.is_number()) << name << " is " << value.dump();
        if (value.is_number()) {
            EXPECT_EQ(value.get<double>(), 0.0) << name;
        }
    }
}

TEST_F(AnalyticsEventsTest, MilestonesArePickedByPlayTime) {
    auto* assets = Rt().Service<engine::AssetDatabase>();
    const auto& stats = *assets->Load<game::AnalyticStatsData>("defs/services_stats.json").Value();
    const auto& none = *assets->Load<game::AnalyticStatsData>("defs/services_no_stats.json").Value();
    // The milestones lie at 300 and 900 s, and the first one later than the given time is
    // returned. A time equal to a milestone counts as having passed it, so 300 gives the second
    // one and 900 gives null.
    EXPECT_EQ(stats.GetNextAnalyticStatsStage(0)->EventName, "USER_STATS_5_MINUTE");
    EXPECT_EQ(stats.GetNextAnalyticStatsStage(300)->EventName, "USER_STATS_15_MINUTE") << "strictly beyond";
    EXPECT_EQ(stats.GetNextAnalyticStatsStage(400)->EventName, "USER_STATS_15_MINUTE");
    EXPECT_TRUE(stats.HasNextAnalyticStatsStage(899));
    EXPECT_FALSE(stats.HasNextAnalyticStatsStage(900));
    EXPECT_EQ(stats.GetNextAnalyticStatsStage(900), nullptr);
    EXPECT_FALSE(none.HasNextAnalyticStatsStage(0)) << "an empty list has nothing ahead";
    EXPECT_EQ(none.GetNextAnalyticStatsStage(0), nullptr);
}

class MilestoneTest : public ServicesTest {
protected:
    MilestoneTest() { Start(); }
    // Counts over the whole log file, including events sent before a Restart.
    int Sent(const std::string& name) const {
        const std::vector<std::string> names = AnalyticsEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(MilestoneTest, AFirstRunWithoutARecordSendsNone) {
    // 1000 s would pass both milestones, yet none is sent, because the saved play time was never
    // set. The tests below set it first, and even a value of 0 arms them.
    PlayFor(1000);
    EXPECT_EQ(Sent("USER_STATS_5_MINUTE") + Sent("USER_STATS_15_MINUTE"), 0);
}

TEST_F(MilestoneTest, ARestoredPlayTimeArmsTheNextMilestoneOnly) {
    ThePlayer().SetSavGameplayDuration(400);
    // 400 + 490 = 890 s, just short of 900. The next 20 s make it 910, and the 300 s milestone
    // stays silent because it was already behind at 400.
    PlayFor(490);
    EXPECT_EQ(Sent("USER_STATS_15_MINUTE"), 0) << "not yet past 900";
    PlayFor(20);
    EXPECT_EQ(Sent("USER_STATS_5_MINUTE"), 0);
    EXPECT_EQ(Sent("USER_STATS_15_MINUTE"), 1);
    PlayFor(600);
    EXPECT_EQ(Sent("USER_STATS_15_MINUTE"), 1) << "once per game";
}

TEST_F(MilestoneTest, EachMilestoneFiresInItsOwnFrameAndAPlayTimeBeyondAllSendsNone) {
    ThePlayer().SetSavGameplayDuration(0);
    PlayFor(1000);
    EXPECT_EQ(AnalyticsEventNames(), (std::vector<std::string>{"USER_STATS_5_MINUTE", "USER_STATS_15_MINUTE"}));
    const auto event = AnalyticsEvents().front();
    EXPECT_NEAR(event["parameters"]["COINS_EARNED_PER_MINUTE"].get<double>(), 0.0, 1e-9);

    // The new run keeps the data folder and with it the two events already logged, so a total of 2
    // at the end means that this run added none.
    Restart();
    Start();
    ThePlayer().SetSavGameplayDuration(5000);
    PlayFor(100);
    EXPECT_EQ(AnalyticsEventNames().size(), 2u) << "past every milestone";
}

TEST_F(MilestoneTest, APlayTimeNoClockCouldCountStartsFromNothing) {
    // NaN compares false with every number, so a check for negative values alone would let it
    // through. All three inputs end up as 0.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -50.0f, std::numeric_limits<float>::infinity()}) {
        ThePlayer().SetSavGameplayDuration(bad);
        EXPECT_EQ(ThePlayer().SavGameplayDuration(), 0.0f) << bad;
    }
    // Counting from 0, 310 s is just past the milestone at 300. A NaN left in the play time would
    // never get there.
    PlayFor(310);
    EXPECT_EQ(Sent("USER_STATS_5_MINUTE"), 1) << "the first milestone is armed again";
}

TEST_F(MilestoneTest, ThePlayTimeSavedAndLoadedReArmsTheMilestone) {
    ThePlayer().SetSavGameplayDuration(250);
    Hub().SaveBeforeQuit();
    Restart();
    Start();
    // The frames run by Start may add a little play time, which the tolerance of one second
    // absorbs.
    ASSERT_NEAR(ThePlayer().SavGameplayDuration(), 250.0f, 1.0f);
    // 250 s restored plus 60 s played gives 310, past 300, which this run alone would not have
    // reached.
    PlayFor(60);
    EXPECT_EQ(Sent("USER_STATS_5_MINUTE"), 1);
}

}  // namespace
