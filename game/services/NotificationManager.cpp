/*
 * Rebuilds the game's local reminders from the current state of the daily-reward calendar. Start
 * launches a routine that waits for a delay and then for the quest manager to be initialised
 * before it refreshes. A refresh clears what is pending, schedules the repeat reminder, and adds a
 * daily-reward reminder if the calendar yields a day and a time still ahead. The day and time
 * rules are static functions of their arguments, so they can be followed without the running game.
 */
#include "game/services/NotificationManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr int DAILY_REWARD_HOUR = 18;
constexpr std::int64_t CLAIMED_REMINDER_LEAD_SECONDS = 4 * 3600;

platform::LocalNotifications& Service() { return engine::Runtime::Get().Platform().Notifications(); }

platform::DateTime Now() { return engine::Runtime::Get().Platform().WallClock().Now(); }

const game::QuestManager* Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

}  // namespace

void NotificationManager::Start() { StartRoutine(DelayedRefresh()); }

engine::Routine NotificationManager::DelayedRefresh() {
    co_await engine::WaitSeconds{REFRESH_DELAY_SECONDS};
    co_await engine::WaitUntil{[] {
        // The manager is looked up again at each check, because the hub or its quest manager may
        // not exist yet.
        const game::QuestManager* quests = Quests();
        return quests && quests->IsInitialised();
    }};
    RefreshLocalNotification();
}

void NotificationManager::RefreshLocalNotification() {
    platform::LocalNotifications& service = Service();
    service.Initialise();
    // Clearing first keeps repeated refreshes from piling up duplicate reminders.
    service.CancelAllPending();
    SetupRepeatNotification();
    const game::QuestManager* quests = Quests();
    const std::optional<DailyRewardCalendarState> calendar = quests ? quests->DailyRewardCalendar() : std::nullopt;
    // A fresh calendar (or none read yet) has nothing to remind of.
    if (!calendar || (!calendar->IsDailyRewardClaimed && calendar->CurrentDailyRewardDay == 0)) return;
    SetupDailyRewardNotification(*calendar);
}

platform::NotificationContent NotificationManager::DailyRewardNotificationContent(int day) {
    return {TITLE, "Go get your " + Ordinal(day) + " Daily Reward! 🐶", SMALL_ICON};
}

platform::NotificationContent NotificationManager::DelayedNotificationContent() const {
    // Returning early on an empty list avoids drawing an index where there is no element to read.
    if (_repeatNotificationMessages.empty()) return {TITLE, "", SMALL_ICON};
    const int pick = engine::Runtime::Get().GetRandom().Range(0, static_cast<int>(_repeatNotificationMessages.size()));
    return {TITLE, _repeatNotificationMessages[static_cast<size_t>(pick)], SMALL_ICON};
}

void NotificationManager::SetupRepeatNotification() const {
    Service().ScheduleAfter(DelayedNotificationContent(), REPEAT_DELAY_SECONDS, REPEAT_INTERVAL_SECONDS);
}

void NotificationManager::SetupDailyRewardNotification(const DailyRewardCalendarState& calendar) const {
    const std::optional<platform::DateTime> fireTime = DailyRewardFireTime(calendar, Now());
    if (fireTime) Service().ScheduleAt(DailyRewardNotificationContent(NextClaimableDay(calendar)), *fireTime);
}

std::string NotificationManager::Ordinal(int number) {
    // The last two digits decide the exception: 12 and 112 end in "th", while 21 and 22 fall
    // through to their last digit and become "21st" and "22nd".
    const int lastTwo = number % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return std::to_string(number) + suffix;
}

int NotificationManager::NextClaimableDay(const DailyRewardCalendarState& calendar) {
    // The stored day is 0-based: a stored 2 gives day 3 while unclaimed, and day 4 once claimed.
    return calendar.CurrentDailyRewardDay + 1 + (calendar.IsDailyRewardClaimed ? 1 : 0);
}

std::optional<platform::DateTime> NotificationManager::DailyRewardFireTime(const DailyRewardCalendarState& calendar,
                                                                           platform::DateTime now) {
    const platform::DateTime today = now.StartOfDay();
    // After a claim, the reminder comes four hours before the stored end date, so an end at
    // midnight gives 20:00 the evening before. Without a claim, or with an end date not later than
    // the start of today, it is 18:00 today.
    const platform::DateTime fireTime = calendar.IsDailyRewardClaimed && calendar.DailyRewardEndDate > today
                                            ? calendar.DailyRewardEndDate.AddSeconds(-CLAIMED_REMINDER_LEAD_SECONDS)
                                            : today.AddSeconds(DAILY_REWARD_HOUR * 3600);
    // A claimed seventh day (stored 6) gives day 8, past the calendar, so nothing is scheduled. A
    // time equal to now counts as already gone.
    if (NextClaimableDay(calendar) > DAILY_REWARD_DAYS || fireTime <= now) return std::nullopt;
    return fireTime;
}

void NotificationManager::Describe(engine::TypeBuilder<NotificationManager>& t) {
    t.Field("_repeatNotificationMessages", &NotificationManager::_repeatNotificationMessages)
        .Method("RefreshLocalNotification", &NotificationManager::RefreshLocalNotification);
}

}  // namespace game
