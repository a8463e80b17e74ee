/*
 * Checks the to-do panel from the rules that pick its tab and format its texts to the rows a
 * player claims. The fixture puts prepared quests into the quest manager before opening the panel,
 * then reads captions, rows and buttons from the live scene objects. Rows are looked up by the
 * index of the quest they show, since completed quests move to the top and claiming shifts the
 * indices. Coins, counters and the saved file show whether a claim reached the rest of the game.
 */
#include "tests/game/progression/ProgressionTest.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/pets/tricks/PetAction.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/QuestItemUI.h"
#include "game/ui/ToDoPanel.h"
#include "game/ui/UIController.h"

namespace {

using game::QuestProgression;
using game::ToDoPanel;
using progression_test::ProgressionTest;

TEST(ToDoPanelRules, TheOpeningTabIsTheOneThatMostNeedsThePlayer) {
    struct Case {
        int quests, rewards, achievements;
        ToDoPanel::Tab tab;
    };
    // Completed quests win over a waiting reward, and a reward wins over achievements, as 0, 1, 3
    // shows. With nothing waiting the quests tab opens, and a negative count is treated as
    // nothing.
    const Case cases[] = {
        {2, 1, 0, ToDoPanel::QUESTS}, {0, 0, 1, ToDoPanel::ACHIEVEMENTS}, {0, 1, 3, ToDoPanel::DAILY_REWARDS},
        {0, 0, 0, ToDoPanel::QUESTS}, {-1, 0, 0, ToDoPanel::QUESTS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToDoPanel::ChooseTab(c.quests, c.rewards, c.achievements), c.tab) << c.quests << c.rewards << c.achievements;
    }
    EXPECT_EQ(ToDoPanel::TabCaption("Quests", 2), "Quests (2)");
    EXPECT_EQ(ToDoPanel::TabCaption("Achievements", 0), "Achievements");
    // The span is in seconds: 13 hours, 5 minutes and 9 seconds make 47109. A span already past is
    // shown as zero, without a minus sign.
    EXPECT_EQ(game::DailyQuestMenu::FormatSpan(13 * 3600 + 5 * 60 + 9), "13:05:09");
    EXPECT_EQ(game::DailyQuestMenu::FormatSpan(-4), "00:00:00");
}

class ToDoPanelTest : public ProgressionTest {
protected:
    ToDoPanel& Panel() { return *game::UIController::Instance()->TodoPanel(); }
    game::DailyQuestMenu& Menu() { return *Panel().DailyQuestMenu(); }
    void Open() {
        game::UIController::Instance()->ShowTodoPanel(true);
        Frames(1);
    }
    // The tab name is part of an object path below the window, so it must match the object's name
    // in the scene.
    std::string Caption(const std::string& tab) {
        return Panel().Owner().GetTransform().Find("Window/" + tab + "/Caption")->Owner().GetComponent<engine::ui::Text>()->GetText();
    }
    // The row showing a quest's list position.
    game::QuestItemUI& Row(int index) {
        for (const auto& row : Menu().CurrentDailyQuestItems()) {
            // An entry can refer to a row that no longer exists, so the handle is tested before
            // the row is asked for its index.
            if (row.Get() && row.Get()->QuestIndex() == index) return *row.Get();
        }
        // The function has to return a reference, so after recording the failure it falls back on
        // the first row.
        ADD_FAILURE() << "no row for quest " << index;
        return *Menu().CurrentDailyQuestItems().front().Get();
    }
    engine::GameObject& Part(game::QuestItemUI& row, const std::string& path) { return row.GetTransform().Find(path)->Owner(); }
    // Completion is set independently of the two amounts, which allows a finished quest with a
    // target of 0.
    static QuestProgression Quest(int reward, int target, int current, bool completed) {
        QuestProgression quest;
        quest.QuestType = game::QuestType::CAPTURE_STRAY_DOG;
        quest.Title = "Quest_CaptureStray";
        quest.Reward = reward;
        quest.TargetAmount = target;
        quest.CurrentAmount = current;
        quest.IsCompleted = completed;
        return quest;
    }
};

TEST_F(ToDoPanelTest, OpensOnTheCompletedQuestsWithTheirCountsInTheCaptions) {
    // Indices 0 and 2 are complete, and index 1 stands at 1 of 20. Two completed quests outrank
    // the one waiting daily reward, so the quests tab opens by itself.
    Quests().SetDailyQuests({Quest(10, 1, 1, true), Quest(20, 20, 1, false), Quest(30, 1, 1, true)});
    Open();
    EXPECT_TRUE(Menu().Owner().ActiveSelf());
    EXPECT_EQ(Caption("QuestsTab"), "Quests (2)");
    EXPECT_EQ(Caption("DailyRewardsTab"), "Daily Rewards (1)");
    EXPECT_EQ(Caption("AchievementsTab"), "Achievements");
    // Completed quests stand on top, the last one built first.
    EXPECT_EQ(Row(2).GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(Row(0).GetTransform().SiblingIndex(), 1);
    EXPECT_FALSE(Part(Row(1), "Progress/Fill").ActiveSelf()) << "1 of 20 is below the fill's threshold";
    EXPECT_FALSE(Part(Row(1), "ClaimButton").ActiveSelf());
    EXPECT_TRUE(Part(Row(0), "ClaimButton").ActiveSelf());
}

// The pre-tutorial love-pet quest names the shipped tricks: its row shows the first one's icon and
// any of them, by its own GUID, completes it.
TEST_F(ToDoPanelTest, TheLovePetQuestShowsItsTrickAndCompletesOnAnyTrick) {
    CompleteTutorial();  // the quests stay until midnight
    Open();
    Panel().OnDailyQuestTab(true);  // the calendar's unclaimed day opened its own tab
    Frames(1);
    const auto* icon = Part(Row(1), "Icon").GetComponent<engine::ui::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Sprite(), Asset<game::PetAction>("defs/tricks/dog_sit.json").Icon());
    // The icon came from a dog trick, while the event is a cat trick from the same list; one
    // performance is enough for the target of 1.
    Quests().OnPetAction(&Asset<game::PetAction>("defs/tricks/cat_meow.json"));
    EXPECT_TRUE(Quests().DailyQuests()[1].IsCompleted);
}

TEST_F(ToDoPanelTest, ClaimingRowsPaysEachItsOwnQuestOnceAndTheLastOneShowsTheCountdown) {
    Quests().SetDailyQuests({Quest(100, 0, 0, true), Quest(40, 1, 1, true)});
    Open();
    EXPECT_FALSE(Part(Row(0), "Progress").ActiveSelf()) << "a target of 0 shows no slider";
    EXPECT_EQ(Part(Row(0), "ProgressText").GetComponent<engine::ui::Text>()->GetText(), "0/0");
    // Both rows are fetched before the first claim, because claiming quest 0 moves the second
    // quest from index 1 to 0 and a later lookup would use the new numbers.
    game::QuestItemUI& first = Row(0);
    game::QuestItemUI& second = Row(1);
    // The balances are taken first and compared by difference, so what the player already owns
    // does not matter.
    const int coins = ThePlayer().PrimaryCurrency();
    const int earned = ThePlayer().SavTotalCoinsEarned();

    first.Claim();
    first.Claim();  // a second press during the animation
    // Exactly 100 is added after two presses; paying again would give 200 or take the other
    // quest's reward.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 100);
    EXPECT_EQ(ThePlayer().SavTotalCoinsEarned(), earned + 100);
    EXPECT_EQ(ThePlayer().SavCoinsEarnedQuests(), 100);
    ASSERT_EQ(Quests().DailyQuests().size(), 1u);
    EXPECT_EQ(second.QuestIndex(), 0) << "the row behind the claimed one follows its quest";
    // The second row must pay 40, which brings the total to 140. Had it kept its old index, it
    // would point past the end of the shortened list.
    second.Claim();
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 140) << "the second row pays its own quest";
    EXPECT_TRUE(Quests().DailyQuests().empty());
    EXPECT_FALSE(Menu().IsTimerShown()) << "the countdown waits for the animation";
    // Runs 36 frames, enough for the claim animations to end and the rows to leave the menu.
    Seconds(0.6f);
    EXPECT_TRUE(Menu().IsTimerShown());
    EXPECT_TRUE(Menu().CurrentDailyQuestItems().empty());
    // Three hours remain from 21:00 until midnight. The frame runs before the clock moves on, so
    // the label shows the full 03:00:00.
    SetClock("2026-12-27T21:00:00");
    Frames(1);
    const engine::GameObject& timer = Menu().GetTransform().Find("Timer/Time")->Owner();
    EXPECT_EQ(timer.GetComponent<engine::ui::Text>()->GetText(), "03:00:00") << "the time left to the next draw";
}

TEST_F(ToDoPanelTest, HidingThePanelSavesTheClaims) {
    Quests().SetDailyQuests({Quest(50, 1, 1, true)});
    Open();
    Row(0).Claim();
    // No frame follows, so hiding the panel has to write the file within the call itself. The
    // claimed quest is already gone from the saved list, although its row may still be animating.
    Panel().SetPanelVisible(false);
    EXPECT_FALSE(Quests().IsSaveQuestData());
    EXPECT_TRUE(SavedQuestRecord()["SavCurrentDailyQuests"].empty());
}

}  // namespace
