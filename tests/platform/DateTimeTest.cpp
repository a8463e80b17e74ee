/*
 * Tests calendar time to the second: text to DateTime and back, arithmetic across day, month and
 * year ends, weekdays, and the clocks that hand such times out. Most checks compare ToString
 * output, so a failure shows a readable date, and the round trip in the first test is what the
 * later ones lean on. The scripted clock is driven by hand, while the system clock can only be
 * checked for a plausible range.
 */
#include "platform/time/DateTime.h"
#include "platform/time/ScriptedClock.h"
#include "platform/time/SystemClock.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Turns text that must be valid into a DateTime. A parse failure is recorded against the test, and
// the default value is returned so that an empty optional is never dereferenced.
DateTime At(const char* text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime());
}

}  // namespace

TEST(DateTime, ParsesAndFormatsTheSaveText) {
    // Besides an ordinary time these are both ends of the four-digit years, a leap day, and the
    // second before 1970, where a count from the epoch would be negative.
    const char* texts[] = {"2024-05-01T10:15:30", "0001-01-01T00:00:00", "9999-12-31T23:59:59",
                           "2024-02-29T00:00:00", "1969-12-31T23:59:59"};
    for (const char* text : texts) EXPECT_EQ(At(text).ToString(), text);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");

    const DateTime parts = At("2024-05-01T10:15:30");
    EXPECT_EQ(parts.Year(), 2024);
    EXPECT_EQ(parts.Month(), 5);
    EXPECT_EQ(parts.Day(), 1);
    EXPECT_EQ(parts.Hour(), 10);
    EXPECT_EQ(parts.Minute(), 15);
    EXPECT_EQ(parts.Second(), 30);
}

TEST(DateTime, RefusesMalformedText) {
    // The last two are 19 characters long like a valid text, so a check of the length alone would
    // let them through: one has its separators shifted, the other a sign where a digit belongs.
    const char* texts[] = {"",
                           "2024-05-01",
                           "2024-05-01 10:15:30",
                           "2024-05-01T10:15:30Z",
                           "2024-13-01T00:00:00",
                           "2023-02-29T00:00:00",
                           "2024-04-31T00:00:00",
                           "2024-05-01T24:00:00",
                           "2024-05-01T10:60:00",
                           "2024-05-01T10:15:60",
                           "0000-01-01T00:00:00",
                           "2024-5-01T10:15:300",
                           "+024-05-01T10:15:30"};
    for (const char* text : texts) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, NextMidnight) {
    const struct {
        const char* from;
        const char* expected;
    } cases[] = {
        {"2024-05-01T10:15:30", "2024-05-02T00:00:00"},
        {"2024-05-01T00:00:00", "2024-05-02T00:00:00"},  // from midnight itself: the next one
        {"2024-05-01T23:59:59", "2024-05-02T00:00:00"},
        {"2024-02-28T12:00:00", "2024-02-29T00:00:00"},
        {"2023-02-28T12:00:00", "2023-03-01T00:00:00"},
        {"2024-12-31T18:00:00", "2025-01-01T00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(At(c.from).StartOfNextDay().ToString(), c.expected) << c.from;
    EXPECT_EQ(At("2024-05-01T10:15:30").StartOfDay().ToString(), "2024-05-01T00:00:00");
}

TEST(DateTime, Arithmetic) {
    // Days are added first, then seconds. For example 2024-12-30T10:00 plus 2 days is
    // 2025-01-01T10:00, and 36000 seconds (10 hours) back from there is midnight.
    const struct {
        const char* from;
        std::int64_t days;
        std::int64_t seconds;
        const char* expected;
    } cases[] = {
        {"2024-05-01T10:00:00", 0, 3600, "2024-05-01T11:00:00"},
        {"2024-05-01T23:00:00", 0, 7200, "2024-05-02T01:00:00"},
        {"2024-03-01T00:30:00", 0, -3600, "2024-02-29T23:30:00"},
        {"2024-05-01T10:00:00", 4, 0, "2024-05-05T10:00:00"},
        {"2024-12-30T10:00:00", 2, -36000, "2025-01-01T00:00:00"},
        {"1970-01-01T00:00:00", -1, 0, "1969-12-31T00:00:00"},
    };
    for (const auto& c : cases) {
        const DateTime from = At(c.from);
        const DateTime moved = from.AddDays(c.days).AddSeconds(c.seconds);
        EXPECT_EQ(moved.ToString(), c.expected) << c.from;
        // The difference must undo both steps: for 2 days and -36000 seconds it is 172800 - 36000
        // = 136800.
        EXPECT_EQ(moved.SecondsSince(from), c.days * DateTime::SECONDS_PER_DAY + c.seconds) << c.from;
    }
    EXPECT_LT(At("2024-05-01T10:00:00"), At("2024-05-01T10:00:01"));
    EXPECT_EQ(At("2024-05-01T10:00:00"), *DateTime::FromParts(2024, 5, 1, 10));
}

TEST(DateTime, DayOfWeek) {
    EXPECT_EQ(At("2024-05-01T10:00:00").WeekDay(), DayOfWeek::Wednesday);
    // The last second of the day must still count as Sunday and not round up to Monday.
    EXPECT_EQ(At("2024-05-05T23:59:59").WeekDay(), DayOfWeek::Sunday);
    EXPECT_EQ(At("1969-12-31T12:00:00").WeekDay(), DayOfWeek::Wednesday);
    EXPECT_EQ(At("0001-01-01T00:00:00").WeekDay(), DayOfWeek::Monday);
}

TEST(ScriptedClock, SetAndAdvanceKeepingFractions) {
    ScriptedClock clock(At("2024-05-01T23:59:59"));
    // Three steps of 0.4 make 1.2 seconds: one whole second carries the clock over midnight and
    // 0.2 is kept for the next call.
    for (int frame = 0; frame < 3; ++frame) clock.Advance(0.4);
    EXPECT_EQ(clock.Now().ToString(), "2024-05-02T00:00:00");
    clock.Advance(0.3);  // 0.2 + 0.3: still short of a second
    EXPECT_EQ(clock.Now().ToString(), "2024-05-02T00:00:00");
    // The 0.5 kept so far and 86400.5 make 86401 seconds, which is one day and one second.
    clock.Advance(86400.5);
    EXPECT_EQ(clock.Now().ToString(), "2024-05-03T00:00:01");
    clock.Set(At("2030-01-01T08:00:00"));
    clock.Advance(0.9);
    EXPECT_EQ(clock.Now().ToString(), "2030-01-01T08:00:00");
}

TEST(SystemClock, GivesAPlausibleLocalTime) {
    // The real time can't be pinned, so a machine whose clock is set before 2024 fails here.
    const DateTime now = SystemClock().Now();
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now.Year(), 9999);
}
