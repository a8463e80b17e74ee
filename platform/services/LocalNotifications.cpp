/*
 * Keeps the pending notifications in memory and mirrors them to a JSON file. Both scheduling
 * methods go through Add(), which, like CancelAllPending(), changes the list and then rewrites the
 * whole file. A failed write is only logged: the list in memory stays changed and the caller still
 * gets its id.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/fs/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::ordered_json;

LocalNotifications::LocalNotifications(std::filesystem::path file, const Clock& clock)
    : _file(std::move(file)), _clock(clock) {}

void LocalNotifications::Initialise() { _initialised = true; }

int LocalNotifications::ScheduleAt(const NotificationContent& content, DateTime fireTime) {
    return Add(content, fireTime, 0);
}

int LocalNotifications::ScheduleAfter(const NotificationContent& content, std::int64_t delaySeconds,
                                      std::int64_t repeatIntervalSeconds) {
    // The delay becomes a fixed time at the moment of the call: 90 seconds asked for at 10:00:00
    // is stored as 10:01:30.
    return Add(content, _clock.Now().AddSeconds(delaySeconds), repeatIntervalSeconds);
}

int LocalNotifications::Add(const NotificationContent& content, DateTime fireTime, std::int64_t repeatIntervalSeconds) {
    // Ids start at 1 and keep rising after a cancel, so none repeats within a run short of
    // overflow. A negative interval is stored as 0, which fires once.
    _pending.push_back({++_lastId, content, fireTime, repeatIntervalSeconds > 0 ? repeatIntervalSeconds : 0});
    Write();
    return _lastId;
}

void LocalNotifications::CancelAllPending() {
    _pending.clear();
    Write();
}

void LocalNotifications::Write() const {
    // Made an array explicitly, because a default JSON value would write an empty schedule as null
    // instead of [].
    Json pending = Json::array();
    for (const ScheduledNotification& notification : _pending) {
        pending.push_back({{"id", notification.id},
                           {"title", notification.content.title},
                           {"body", notification.content.body},
                           {"smallIcon", notification.content.smallIcon},
                           {"fireTime", notification.fireTime.ToString()},
                           {"repeatIntervalSeconds", notification.repeatIntervalSeconds}});
    }
    const Json document = {{"format", 1}, {"pending", std::move(pending)}};
    // Invalid UTF-8 in a title or body is written as the replacement character; the default
    // handler would throw here.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (Status written = Files::WriteAtomic(_file, text); !written) {
        Log::Warning("Could not write the notification schedule: " + written.Message());
    }
}

}  // namespace platform
