/*
 * Exercises the two reward systems behind the to-do panel: achievements and the daily-reward
 * calendar. Collected items and spawned pets feed the achievements, which go from in progress to
 * pending and, by a claim, to completed. The calendar offers one slot at a time, pays it after a
 * rewarded video and moves on at midnight. Both keep their progress in the quest controller, so
 * tests change events or the clock, run frames and read it back, some of them across a restart.
 * Saving must come before such a restart where the newest claim matters.
 */
#include "tests/game/progression/ProgressionTest.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/AchievementData.h"
#include "game/ui/AchievementItemUI.h"
#include "game/ui/AchievementsMenu.h"
#include "game/ui/DailyRewardItem.h"
#include "game/ui/DailyRewardMenu.h"
#include "game/ui/ToDoPanel.h"
#include "game/ui/UIController.h"
#include "game/world/items/ItemData.h"
#include "platform/services/Ads.h"

namespace {

using game::AchievementData;
using game::AchievementState;
using game::DailyRewardProgression;
using game::RewardType;
using progression_test::ProgressionTest;

class AchievementsTest : public ProgressionTest {
protected:
    // Builds a definition from JSON text, so a test can pick its own requirement. In the tests
    // below, type 0 follows collected poops, type 1 the number of pets and type 2 a given breed.
    AchievementData& Achievement(const std::string& guid, int type, int requirement, const std::string& breed = "") {
        std::string fields = R"({"_guid": ")" + guid + R"(", "_achievementType": )" + std::to_string(type) +
                             R"(, "_title": "Achievement_Test", "_reward": 200, "_amountRequirement": )" + std::to_string(requirement);
        // The item field is written only when a breed is given: "pet_pug" becomes
        // defs/items/pet_pug.json.
        if (!breed.empty()) fields += R"(, "_itemRequirement": "defs/items/)" + breed + R"(.json")";
        return Make<AchievementData>(fields + "}");
    }
    const game::ItemData& Item(const std::string& name) { return Asset<game::ItemData>("defs/items/" + name + ".json"); }
};

TEST_F(AchievementsTest, ACounterReachingItsRequirementMakesTheAchievementPendingOnceAndTheClaimCompletesIt) {
    AchievementData& ten = Achievement("a-ten", 0, 10);
    AchievementData& twenty = Achievement("a-twenty", 0, 20);
    AchievementData& strays = Achievement("a-stray", 3, 1);
    // Replaces the collection in use, so the pending count below covers these three achievements
    // only.
    Quests().SetAchievementCollection({&ten, &twenty, &strays});
    // Nine items, one short of the first requirement, to show that nothing turns pending early.
    for (int i = 0; i < 9; ++i) Quests().OnItemCollected(&Item("small_poop"));
    EXPECT_EQ(ten.AchievementState(), AchievementState::IN_PROGRESS);
    EXPECT_EQ(ten.GetCurrentAmount(), 9);
    Quests().OnItemCollected(&Item("dog_food_bowl"));
    EXPECT_EQ(Quests().CollectedPoopsAmount(), 9) << "only a poop kind counts";
    // The tenth poop, of another kind, goes to the same counter as the nine small ones.
    Quests().OnItemCollected(&Item("large_gold_poop"));
    EXPECT_EQ(ten.AchievementState(), AchievementState::PENDING_REWARD);
    EXPECT_EQ(twenty.AchievementState(), AchievementState::IN_PROGRESS);
    // These bring the count to 10 + 30 = 40, well past both requirements. The first achievement is
    // already pending and must not be counted again, so the total is 2.
    for (int i = 0; i < 30; ++i) Quests().OnItemCollected(&Item("small_poop"));
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 2) << "each achievement turns pending once";
    EXPECT_EQ(twenty.GetCurrentAmount(), 20) << "the progress never passes the requirement";
    EXPECT_EQ(strays.AchievementState(), AchievementState::IN_PROGRESS);

    Quests().SetAchievementCompleted(ten);
    // The second call finds the achievement completed and must leave the pending count alone: 2 -
    // 1 = 1, not 0.
    Quests().SetAchievementCompleted(ten);
    Quests().SetAchievementCompleted(strays);
    EXPECT_EQ(ten.AchievementState(), AchievementState::COMPLETED);
    EXPECT_EQ(strays.AchievementState(), AchievementState::IN_PROGRESS) << "only a pending achievement completes";
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 1) << "a second claim does not count below the pending ones";
}

TEST_F(AchievementsTest, BreedAndOwnedPetAchievementsTurnPendingOnThePlacedPet) {
    AchievementData& pugA = Achievement("a-pug-1", 2, 1, "pet_pug");
    AchievementData& pugB = Achievement("a-pug-2", 2, 1, "pet_pug");
    AchievementData& cat = Achievement("a-cat", 2, 1, "pet_cat");
    AchievementData& two = Achievement("a-two", 1, 2);
    Quests().SetAchievementCollection({&pugA, &pugB, &cat, &two});
    // One pug meets both pug achievements at once, but is only the first of the two pets that the
    // ownership one asks for.
    Quests().OnPetSpawned(&Item("pet_pug"));
    EXPECT_EQ(pugA.AchievementState(), AchievementState::PENDING_REWARD);
    EXPECT_EQ(pugB.AchievementState(), AchievementState::PENDING_REWARD);
    EXPECT_EQ(cat.AchievementState(), AchievementState::IN_PROGRESS);
    EXPECT_EQ(pugA.GetCurrentAmount(), 0) << "a breed achievement shows no counter";
    EXPECT_EQ(two.AchievementState(), AchievementState::IN_PROGRESS);
    // The cat meets its breed achievement and is also the second pet, so two more turn pending: 2
    // + 2 = 4.
    Quests().OnPetSpawned(&Item("pet_cat"));
    EXPECT_EQ(two.AchievementState(), AchievementState::PENDING_REWARD);
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 4);
}

TEST_F(AchievementsTest, SavedStatesComeBackAfterARestartAndTheClaimInThePanelPaysOnce) {
    // The shipped achievements: the first pet and a pug.
    Quests().OnPetSpawned(&Item("pet_pug"));
    ASSERT_EQ(Quests().PendingAchievementsAmount(), 2);
    game::UIController::Instance()->ShowTodoPanel(true);
    Frames(2);
    game::ToDoPanel& panel = *game::UIController::Instance()->TodoPanel();
    EXPECT_TRUE(panel.DailyRewardMenu()->Owner().ActiveSelf()) << "today's reward waits: the calendar opens first";
    panel.OnAchievementsTab(true);
    Frames(1);
    const auto& rows = panel.AchievementsMenu()->AchievementItemList();
    ASSERT_EQ(rows.size(), Quests().AchievementCollection().size());
    // The first row of the collection that is pending: "Get your first pet".
    game::AchievementItemUI* firstPet = nullptr;
    for (const auto& row : rows) {
        // Two rows are pending and the later one in the collection stands at index 0, so the
        // earlier one, the first pet, is at index 1.
        if (row.Get()->GetTransform().SiblingIndex() == 1) firstPet = row.Get();
    }
    ASSERT_NE(firstPet, nullptr) << "pending rows stand on top, the later in the collection the higher";
    const int coins = ThePlayer().PrimaryCurrency();
    const int earned = ThePlayer().SavTotalCoinsEarned();
    firstPet->Claim();
    firstPet->Claim();
    // Two presses, one payment of 150. The balance, the lifetime total and the quest total must
    // agree on it.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 150);
    EXPECT_EQ(ThePlayer().SavTotalCoinsEarned(), earned + 150);
    EXPECT_EQ(ThePlayer().SavCoinsEarnedQuests(), 150);
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 1);
    panel.SetPanelVisible(false);
    Frames(20);

    Restart();
    int pending = 0;
    int completed = 0;
    for (const AchievementData* achievement : Quests().AchievementCollection()) {
        // The comparison adds 1 when true and 0 when false, so each achievement is counted in at
        // most one of the sums.
        pending += achievement->AchievementState() == AchievementState::PENDING_REWARD;
        completed += achievement->AchievementState() == AchievementState::COMPLETED;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 1);
    EXPECT_EQ(Quests().TotalNotificationAmount(), 1 + Quests().DailyRewardNotificationAmount());

    // A state saved for an achievement the game no longer has is passed over.
    std::vector<game::AchievementProgression> records = Quests().Sav_AchievementProgression();
    game::AchievementProgression gone;
    gone.GUID = "not-an-achievement";
    gone.AchievementState = AchievementState::PENDING_REWARD;
    // Put at the front on purpose: loading must skip the unknown record and still reach the known
    // ones behind it.
    records.insert(records.begin(), gone);
    Quests().SetSav_AchievementProgression(records);
    EXPECT_EQ(Quests().PendingAchievementsAmount(), 1);
    // Two records remain, the claimed first pet and the pending pug; the unknown one is not kept.
    EXPECT_EQ(Quests().Sav_AchievementProgression().size(), 2u);
}

// --- The daily-reward calendar ---

class CalendarTest : public ProgressionTest {
protected:
    platform::Ads& Ads() { return Rt().Platform().AdNetwork(); }
    void OpenCalendar() {
        game::UIController::Instance()->ShowTodoPanel(true);
        Frames(1);
        game::UIController::Instance()->TodoPanel()->OnDailyRewardTab(true);
        Frames(1);
    }
    game::DailyRewardItem& Tile(int index) {
        // Indexes count from zero, so tile 2 is the one labelled "Day 3".
        return *game::UIController::Instance()->TodoPanel()->DailyRewardMenu()->DailyRewardItems()[static_cast<size_t>(index)].Get();
    }
    std::string DayText(int index) {
        return Tile(index).Owner().GetTransform().Find("DayBackground/Day")->Owner().GetComponent<engine::ui::Text>()->GetText();
    }
    // Looks at whether the button is shown, not whether it can be pressed; a shown button may
    // still be disabled while no video is ready.
    bool Claimable(int index) { return Tile(index).Owner().GetTransform().Find("ClaimButton")->Owner().ActiveSelf(); }
};

TEST_F(CalendarTest, ARowPaysItsBasePlusItsAmountPerPetSlot) {
    for (int slot = 0; slot < 3; ++slot) Adopt(slot, progression_test::LABRADOR);
    Quests().SetDailyRewardCollection({{RewardType::CURRENCY_PRIMARY, 10, 5, {}}, {RewardType::CURRENCY_SECONDARY, 3, 0, {}}});
    // The collection holds only the rules; the amounts are worked out here from the pets owned at
    // this moment.
    Quests().GenerateDailyReward();
    ASSERT_EQ(Quests().DailyRewards().size(), 2u);
    // Base 10 plus 5 for each of the three pets gives 25. The second row adds 0 per pet and stays
    // at 3.
    EXPECT_EQ(Quests().DailyRewards()[0].Amount, 25);
    EXPECT_EQ(Quests().DailyRewards()[1].Amount, 3);
    EXPECT_EQ(Quests().DailyRewardStartDate().ToString(), "2026-12-27T00:00:00");
    EXPECT_EQ(Quests().DailyRewardEndDate().ToString(), "2026-12-28T00:00:00");
}

TEST_F(CalendarTest, TodaysTilePaysAfterTheVideoOnceAndTheNextDayOpensAtMidnight) {
    OpenCalendar();
    EXPECT_EQ(DayText(0), "Today");
    EXPECT_EQ(DayText(2), "Day 3");
    EXPECT_TRUE(Claimable(0));
    EXPECT_FALSE(Claimable(1));
    const int coins = ThePlayer().PrimaryCurrency();
    const int first = Quests().DailyRewards()[0].Amount;

    Ads().SetRewardedVideoReady(false);
    Frames(1);
    EXPECT_FALSE(Tile(0).Owner().GetTransform().Find("ClaimButton")->Owner().GetComponent<engine::ui::Button>()->Interactable())
        << "the button follows the video's availability";
    Ads().SetRewardedVideoReady(true);
    Frames(1);
    // A skipped video must leave the slot unclaimed, so the same tile can be tried again below.
    Ads().SetAnswer(platform::AdAnswer::Skip);
    Tile(0).OnClaimButton();
    Frames(2);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins) << "a skipped video pays nothing";
    Ads().SetAnswer(platform::AdAnswer::Complete);
    Tile(0).OnClaimButton();
    Tile(0).OnClaimButton();  // a second press while the first video is on its way
    Frames(3);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + first) << "one claim pays once";
    EXPECT_TRUE(Quests().IsDailyRewardClaimed());
    // The claim already moves the window to the next midnight, while the current day stays marked
    // as claimed until then.
    EXPECT_EQ(Quests().DailyRewardStartDate().ToString(), "2026-12-28T00:00:00");
    Seconds(0.5f);  // the claim's animation
    // From 22:30 to midnight is an hour and a half, which is the "01:30:00" expected on the next
    // tile.
    SetClock("2026-12-27T22:30:00");
    Frames(1);
    EXPECT_FALSE(Claimable(0));
    EXPECT_TRUE(Tile(1).IsTomorrow());
    EXPECT_EQ(Tile(1).Owner().GetTransform().Find("Timer/Time")->Owner().GetComponent<engine::ui::Text>()->GetText(), "01:30:00")
        << "the next day counts down to midnight";

    // One second into the new window: the claimed day gives way to index 1, which can be claimed.
    SetClock("2026-12-28T00:00:01");
    Frames(1);
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 1);
    EXPECT_EQ(DayText(1), "Today") << "the open menu rebinds at the new day";
    EXPECT_TRUE(Claimable(1));
    EXPECT_EQ(Quests().DailyRewardNotificationAmount(), 1);

    // A whole day without a claim starts the calendar over.
    SetClock("2026-12-29T00:00:01");
    Frames(1);
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 0);
    EXPECT_EQ(DayText(0), "Today");
    EXPECT_FALSE(Quests().DailyRewards()[0].IsClaimed);
}

TEST_F(CalendarTest, ARewardReportedAfterMidnightMovedTheCalendarOnPaysNothing) {
    OpenCalendar();
    // The claim starts one second before midnight, so the day changes while the video is still
    // showing.
    SetClock("2026-12-27T23:59:59");
    Ads().SetViewer(true);  // the video stays on screen until the viewer closes it
    const int coins = ThePlayer().PrimaryCurrency();
    Tile(0).OnClaimButton();
    Frames(1);
    SetClock("2026-12-28T00:00:30");
    Frames(1);
    ASSERT_EQ(Quests().DailyRewardStartDate().ToString(), "2026-12-28T00:00:00") << "the unclaimed day ran out";
    // Slot 0 is today's slot in both the old and the new calendar, so its index alone cannot tell
    // that this reward belongs to the day that ran out.
    Ads().FinishShownVideo(platform::AdAnswer::Complete);
    Frames(2);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins);
    EXPECT_FALSE(Quests().IsDailyRewardClaimed()) << "the new calendar's first day is still to claim";
    EXPECT_EQ(Quests().DailyRewardEndDate().ToString(), "2026-12-29T00:00:00");

    // A claim for a slot that is not today's changes nothing either.
    Quests().SetDailyRewardClaimed(3);
    EXPECT_FALSE(Quests().DailyRewards()[3].IsClaimed);
    EXPECT_FALSE(Quests().IsDailyRewardClaimed());
}

TEST_F(CalendarTest, AClockMovedBackWaitsAndOneMovedOnAdvancesOrStartsOver) {
    Quests().SetDailyRewardClaimed(0);
    // The claim moved the window's start to the 28th, and this clock stands before it. The
    // calendar just waits, with nothing to notify about.
    SetClock("2026-12-25T12:00:00");
    Frames(2);
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 0) << "an earlier clock claims nothing more and moves nothing";
    EXPECT_EQ(Quests().DailyRewardNotificationAmount(), 0);
    // Now the clock is inside the waiting window, so the calendar goes on to index 1 as if it had
    // never been set back.
    SetClock("2026-12-28T09:00:00");
    Frames(2);
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 1);
    Quests().SetDailyRewardClaimed(1);
    // Saved before the restart so that the new run finds the second day claimed and its next
    // window starting on the 29th.
    Hub().LoadingManager()->SaveAllData(true);

    Restart("2026-12-29T08:00:00");
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 2) << "a restart the day after a claim moves on in Init";
    EXPECT_EQ(Quests().DailyRewardNotificationAmount(), 1);
    Hub().LoadingManager()->SaveAllData(true);

    // Index 2 was open on the 29th and never claimed. Its window closed at the midnight before the
    // 30th, so the 31st finds the run broken.
    Restart("2026-12-31T08:00:00");
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 0) << "two days later the calendar starts over";
    EXPECT_FALSE(Quests().DailyRewards()[0].IsClaimed);
}

TEST_F(CalendarTest, TheLastDaysClaimStartsANewCalendarAtTheNextMidnight) {
    for (int day = 0; day < 7; ++day) {
        ASSERT_EQ(Quests().CurrentDailyRewardDay(), day);
        Quests().SetDailyRewardClaimed(day);
        // The claim has just set the start date to the next midnight; five seconds later is inside
        // the new day. The first pass thus goes to 2026-12-28T00:00:05.
        SetClock(Quests().DailyRewardStartDate().AddSeconds(5).ToString());
        Frames(1);
    }
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 0);
    // Seven claimed days starting on 27 December put the new calendar's first day on 3 January,
    // with the index back from 6 to 0.
    EXPECT_EQ(Quests().DailyRewardStartDate().ToString(), "2027-01-03T00:00:00");
    EXPECT_FALSE(Quests().IsDailyRewardClaimed());
}

}  // namespace
