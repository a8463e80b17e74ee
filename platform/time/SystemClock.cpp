#include "platform/time/SystemClock.h"

#include <ctime>

namespace platform {

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // localtime_r only yields valid parts, so this never falls back.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec)
        .value_or(DateTime());
}

}  // namespace platform
