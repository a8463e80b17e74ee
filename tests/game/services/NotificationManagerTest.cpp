/*
 * Checks which local notifications the game schedules, with what text and for what time. The first
 * two tests call static functions of NotificationManager and need no running game. The others run
 * the game on a scripted clock and read the pending list back from its file. There the first
 * refresh waits for five seconds of play and for the quest state, and every refresh clears the
 * list before filling it again.
 */
#include "game/progression/DailyRewardCalendarState.h"
#include "game/services/NotificationManager.h"
#include "tests/game/services/ServicesTest.h"

#include <algorithm>

using game::DailyRewardCalendarState;
using game::NotificationManager;
using platform::DateTime;
using services_test::ServicesTest;

namespace {

// A time in the month in which the scripted clock starts. The parts have to form a real date,
// because the result is dereferenced.
DateTime At(int day, int hour, int minute = 0) { return *DateTime::FromParts(2026, 5, day, hour, minute, 0); }

TEST(NotificationTexts, OrdinalsReadNaturally) {
    // 11, 12, 13 and 111 take "th" although they end in 1, 2 or 3, so the last two digits have to
    // be looked at before the last one.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {7, "7th"},   {11, "11th"}, {12, "12th"}, {13, "13th"},
                                                 {21, "21st"}, {22, "22nd"}, {111, "111th"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NotificationManager::Ordinal(number), text) << number;
    const platform::NotificationContent content = NotificationManager::DailyRewardNotificationContent(2);
    EXPECT_EQ(content.title, "Brindlewick");
    EXPECT_EQ(content.body, "Go get your 2nd Daily Reward! 🐶");
    EXPECT_EQ(content.smallIcon, "ic_stat_tag_faces");
}

TEST(NotificationTexts, TheDailyRewardReminderFiresAtTheRightTimeOrNotAtAll) {
    struct Case {
        const char* name;
        DailyRewardCalendarState calendar;
        DateTime now;
        std::optional<DateTime> fireTime;
        int day;
    };
    // The calendar holds whether the day is claimed, its index from 0, and the end of its window.
    // An open day is index + 1 and a claimed one makes it index + 2, so {true, 0} gives day 2.
    // While a claimed day's window runs, the reminder falls at 20:00 on the day before it ends;
    // otherwise it is 18:00 today, if that is still ahead. Day 8 is computed but gets no reminder.
    const Case cases[] = {
        {"day 1 claimed at 10:00: 20:00 tomorrow", {true, 0, At(6, 0)}, At(4, 10), At(5, 20), 2},
        {"day 3 open at 17:00: 18:00 today", {false, 2, At(5, 0)}, At(4, 17), At(4, 18), 3},
        {"day 3 open at 19:00: 18:00 has passed", {false, 2, At(5, 0)}, At(4, 19), std::nullopt, 3},
        {"exactly 18:00 is not after now", {false, 2, At(5, 0)}, At(4, 18), std::nullopt, 3},
        {"claimed, the window ended: 18:00 today", {true, 3, At(4, 0)}, At(4, 9), At(4, 18), 5},
        {"the last of seven claimed: no eighth", {true, 6, At(6, 0)}, At(4, 10), std::nullopt, 8},
        {"day 7 open in the morning", {false, 6, At(5, 0)}, At(4, 8), At(4, 18), 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotificationManager::NextClaimableDay(c.calendar), c.day) << c.name;
        EXPECT_EQ(NotificationManager::DailyRewardFireTime(c.calendar, c.now), c.fireTime) << c.name;
    }
}

class NotificationManagerTest : public ServicesTest {
protected:
    NotificationManager& Manager() { return HubComponent<NotificationManager>(); }
    bool ScheduleWritten() const { return std::filesystem::exists(_folder / platform::LocalNotifications::FILE_NAME); }
    // Accepts whichever of these texts was picked, so the test does not depend on the choice.
    static bool IsRepeatMessage(const std::string& body) {
        static const std::vector<std::string> messages = {
            "Take your pet for a walk! 🐶", "Play catch with your dog! 🐶", "Complete quests to make your pets happy! 🐶",
            "So many cute Brindlewick! 🐶", "Cute puppies need you! 🐶", "Learn your pet a new trick! 🐶"};
        return std::find(messages.begin(), messages.end(), body) != messages.end();
    }
};

TEST_F(NotificationManagerTest, ANewPlayerGetsOnlyTheRepeatReminderFiveSecondsIn) {
    Start();
    // 4 * 60 frames of 1/60 s are 4 s, and the 2 * 60 below bring it to 6 s, so the two checks lie
    // on either side of the 5 s delay.
    Frames(4 * 60);
    EXPECT_FALSE(ScheduleWritten()) << "not before 5 s";
    Frames(2 * 60);
    const nlohmann::ordered_json pending = PendingNotifications();
    ASSERT_EQ(pending.size(), 1u) << pending.dump();
    EXPECT_EQ(pending[0]["title"], "Brindlewick");
    EXPECT_EQ(pending[0]["smallIcon"], "ic_stat_tag_faces");
    EXPECT_TRUE(IsRepeatMessage(pending[0]["body"])) << pending[0]["body"];
    const DateTime fire = *DateTime::Parse(pending[0]["fireTime"].get<std::string>());
    // The clock starts at 10:00, so a refresh 5 s later plus one day is 86405 s. The 2 s of slack
    // cover the startup frames.
    EXPECT_NEAR(static_cast<double>(fire.SecondsSince(At(4, 10))), 24 * 3600 + 5, 2.0) << "a day after the refresh";
    EXPECT_EQ(pending[0]["repeatIntervalSeconds"], 4 * 24 * 3600);
}

TEST_F(NotificationManagerTest, TheRefreshWaitsForTheQuestStateToBeRead) {
    Start(false);  // the privacy popup holds the game, so no quest state is read
    // Ten seconds are well past the delay, so only the unread quest state can be holding the
    // refresh back.
    Frames(10 * 60);
    EXPECT_FALSE(ScheduleWritten()) << "no calendar read yet: nothing may be promised";
    Hub().AcceptPrivacyPolicy();
    Frames(10);
    EXPECT_EQ(PendingNotifications().size(), 1u);
}

TEST_F(NotificationManagerTest, EveryRefreshReplacesTheWholeSchedule) {
    Start();
    Frames(6 * 60);
    // Day 1 is claimed and its window ends at midnight two days on, so the reminder for day 2
    // falls at 20:00 tomorrow. It joins the repeat reminder already scheduled by the frames above.
    Manager().SetupDailyRewardNotification({true, 0, Clock().Now().StartOfDay().AddDays(2)});
    ASSERT_EQ(PendingNotifications().size(), 2u);
    EXPECT_EQ(PendingNotifications()[1]["body"], "Go get your 2nd Daily Reward! 🐶");
    EXPECT_EQ(PendingNotifications()[1]["fireTime"], "2026-05-05T20:00:00");
    Manager().RefreshLocalNotification();
    Manager().RefreshLocalNotification();
    EXPECT_EQ(PendingNotifications().size(), 1u) << "cancelled first: one repeat, and no calendar state to remind of";
}

}  // namespace
