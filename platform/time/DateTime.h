#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local wall-clock date and time to the second. It is naive on purpose: no time zone and no
// daylight-saving shift, so "tomorrow at 00:00" is always exactly what the calendar says.
class DateTime {
public:
    // 0001-01-01T00:00:00, the earliest date-time.
    constexpr DateTime() = default;

    // Nothing when a part is out of range: year 1-9999, month 1-12, a day of that month,
    // hour 0-23, minute and second 0-59.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    // Reads "YYYY-MM-DDTHH:MM:SS" exactly; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToString() const;

    // The calendar parts of the date-time.
    int Year() const;
    int Month() const;   // 1-12
    int Day() const;     // 1-31
    int Hour() const;    // 0-23
    int Minute() const;  // 0-59
    int Second() const;  // 0-59
    DayOfWeek WeekDay() const;

    // Later by `seconds` (earlier when negative); days are always 86400 s.
    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(_seconds + seconds); }
    DateTime AddDays(std::int64_t days) const { return DateTime(_seconds + days * SECONDS_PER_DAY); }
    // This minus `earlier`, in seconds (negative when `earlier` is later).
    std::int64_t SecondsSince(const DateTime& earlier) const { return _seconds - earlier._seconds; }
    // 00:00 of this day.
    DateTime StartOfDay() const;
    // 00:00 of the next day: the next local midnight, also from exactly midnight.
    DateTime StartOfNextDay() const { return StartOfDay().AddDays(1); }

    auto operator<=>(const DateTime&) const = default;

    static constexpr std::int64_t SECONDS_PER_DAY = 86400;

private:
    struct Parts {
        int year, month, day, hour, minute, second;
    };

    constexpr explicit DateTime(std::int64_t seconds) : _seconds(seconds) {}
    Parts Split() const;

    // Seconds since 0001-01-01T00:00:00 on the proleptic Gregorian calendar.
    std::int64_t _seconds = 0;
};

}  // namespace platform
