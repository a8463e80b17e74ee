/*
 * Turns calendar parts or text into a count of seconds since 0001-01-01 and back again. FromParts
 * checks the parts and makes the count, and Parse feeds it. Split undoes the count for ToString
 * and the getters.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <cstdio>

namespace platform {
namespace chr = std::chrono;
namespace {

// Day zero of the count. Every conversion between days and calendar dates goes through it.
constexpr chr::sys_days EPOCH = chr::sys_days{chr::year{1} / chr::January / 1};

// Rounds down, where plain division rounds towards zero. One second before the epoch is -1: -1 /
// 86400 gives 0, corrected to day -1, which leaves second 86399, or 23:59:59.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Reads exactly `count` decimal digits at `at`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // Checked before the casts below, which would turn a negative month or day into a huge
    // unsigned number.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    // ok() catches days that a given month lacks, such as 30 February.
    if (!date.ok() || year < 1 || year > 9999) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t days = (chr::sys_days{date} - EPOCH).count();
    return DateTime(days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length test comes first, so the fixed indexes here and in Digits stay inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int parts[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                         Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    for (const int part : parts) {
        // A sign is not a digit, so "-001" as a year is refused here.
        if (part < 0) return std::nullopt;
    }
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

DateTime::Parts DateTime::Split() const {
    const std::int64_t days = FloorDiv(_seconds, SECONDS_PER_DAY);
    const std::int64_t secondOfDay = _seconds - days * SECONDS_PER_DAY;
    const chr::year_month_day date{EPOCH + chr::days{days}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

std::string DateTime::ToString() const {
    const Parts parts = Split();
    char text[40];
    // A four-digit year fills 19 characters plus the terminator. The spare room is for years
    // outside 1-9999, which AddSeconds can reach.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", parts.year, parts.month, parts.day, parts.hour,
                  parts.minute, parts.second);
    return text;
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }

DayOfWeek DateTime::WeekDay() const {
    // c_encoding counts from Sunday as 0, the same order as DayOfWeek, so the cast needs no table.
    const chr::weekday weekday{EPOCH + chr::days{FloorDiv(_seconds, SECONDS_PER_DAY)}};
    return static_cast<DayOfWeek>(weekday.c_encoding());
}

DateTime DateTime::StartOfDay() const { return DateTime(FloorDiv(_seconds, SECONDS_PER_DAY) * SECONDS_PER_DAY); }

}  // namespace platform
