#pragma once

#include "platform/time/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Clock;

struct NotificationContent {
    std::string title;
    std::string body;
    std::string smallIcon;
};

struct ScheduledNotification {
    int id = 0;
    NotificationContent content;
    DateTime fireTime;
    std::int64_t repeatIntervalSeconds = 0;  // 0: fires once
};

// The local-notification stand-in: the pending schedule, written whole to notifications.json
// after every change so a player (or a test) can see what the device would show and when.
// It starts empty each run.
class LocalNotifications {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    LocalNotifications(std::filesystem::path file, const Clock& clock);

    // Readies the service; harmless when repeated.
    void Initialise();
    // Schedules a notification at a local date-time; returns its id.
    int ScheduleAt(const NotificationContent& content, DateTime fireTime);
    // Schedules one `delaySeconds` from now, then every `repeatIntervalSeconds` (0: once); returns its id.
    int ScheduleAfter(const NotificationContent& content, std::int64_t delaySeconds,
                      std::int64_t repeatIntervalSeconds = 0);
    // Drops every pending notification.
    void CancelAllPending();

    const std::vector<ScheduledNotification>& Pending() const { return _pending; }
    bool IsInitialised() const { return _initialised; }

private:
    int Add(const NotificationContent& content, DateTime fireTime, std::int64_t repeatIntervalSeconds);
    void Write() const;

    std::filesystem::path _file;
    const Clock& _clock;
    std::vector<ScheduledNotification> _pending;
    int _lastId = 0;
    bool _initialised = false;
};

}  // namespace platform
