#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "platform/services/LocalNotifications.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

struct DailyRewardCalendarState;

// Keeps two local notifications scheduled to call the player back: a repeat reminder with a
// random message, and a reminder of the next claimable day of the daily-reward calendar.
class NotificationManager : public engine::Component {
public:
    static constexpr const char* TITLE = "Brindlewick";
    static constexpr const char* SMALL_ICON = "ic_stat_tag_faces";
    static constexpr float REFRESH_DELAY_SECONDS = 5.0f;
    static constexpr std::int64_t REPEAT_DELAY_SECONDS = 24 * 3600;
    static constexpr std::int64_t REPEAT_INTERVAL_SECONDS = 4 * 24 * 3600;
    static constexpr int DAILY_REWARD_DAYS = 7;

    // Cancels everything pending and schedules the repeat reminder, then the daily-reward one
    // when the calendar has moved on from a fresh start.
    void RefreshLocalNotification();
    // The reminder of a 1-based calendar day.
    static platform::NotificationContent DailyRewardNotificationContent(int day);
    // A repeat reminder with one of the messages at random.
    platform::NotificationContent DelayedNotificationContent() const;
    void SetupRepeatNotification() const;
    void SetupDailyRewardNotification(const DailyRewardCalendarState& calendar) const;

    // "1st", "2nd", "3rd", "4th", "11th", "21st".
    static std::string Ordinal(int number);
    // The 1-based day the player can claim next.
    static int NextClaimableDay(const DailyRewardCalendarState& calendar);
    // When the daily-reward reminder fires, or nothing when there is none to schedule.
    static std::optional<platform::DateTime> DailyRewardFireTime(const DailyRewardCalendarState& calendar,
                                                                 platform::DateTime now);

    void Start() override;

    static void Describe(engine::TypeBuilder<NotificationManager>& t);

private:
    // Waits out the delay and the quest state's loading: a refresh before it would read a
    // calendar that is not there yet.
    engine::Routine DelayedRefresh();

    std::vector<std::string> _repeatNotificationMessages = {
        "Take your pet for a walk! 🐶",   "Play catch with your dog! 🐶",  "Complete quests to make your pets happy! 🐶",
        "So many cute Brindlewick! 🐶", "Cute puppies need you! 🐶", "Learn your pet a new trick! 🐶"};
};

}  // namespace game
