/*
 * Takes the wall clock time once at start, then shifts that stored copy by an hour per call and
 * logs it. AddHour and RemoveHour differ only in the sign they give MoveBy, and the clock itself
 * is not changed.
 */
#include "game/core/dev/DateTimeTest.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <array>
#include <cstdio>

namespace game {
namespace {

// The order must match the values of WeekDay(), which index this list directly.
constexpr std::array<const char*, 7> DAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> MONTHS = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string DateTimeTest::LongDateAndTime(const platform::DateTime& dateTime) {
    // Hours 0 and 12 both leave a remainder of 0 and read as 12; hour 15 reads as 3.
    const int hour12 = dateTime.Hour() % 12 == 0 ? 12 : dateTime.Hour() % 12;
    char text[96];
    // Months count from 1 and the list from 0, hence the subtraction; snprintf cuts the text to
    // the buffer if it runs long.
    std::snprintf(text, sizeof text, "%s, %s %d, %d %d:%02d:%02d %s", DAYS[static_cast<size_t>(dateTime.WeekDay())],
                  MONTHS[static_cast<size_t>(dateTime.Month() - 1)], dateTime.Day(), dateTime.Year(), hour12,
                  dateTime.Minute(), dateTime.Second(), dateTime.Hour() < 12 ? "AM" : "PM");
    return text;
}

void DateTimeTest::Start() { _dateTime = engine::Runtime::Get().Platform().WallClock().Now(); }

void DateTimeTest::AddHour() { MoveBy(SECONDS_PER_HOUR); }

void DateTimeTest::RemoveHour() { MoveBy(-SECONDS_PER_HOUR); }

void DateTimeTest::MoveBy(int seconds) {
    // AddSeconds returns the moved time, so it is stored back for successive calls to add up.
    _dateTime = _dateTime.AddSeconds(seconds);
    platform::Log::Info(LongDateAndTime(_dateTime));
}

void DateTimeTest::Describe(engine::TypeBuilder<DateTimeTest>& t) {
    t.Method("AddHour", &DateTimeTest::AddHour).Method("RemoveHour", &DateTimeTest::RemoveHour);
}

}  // namespace game
