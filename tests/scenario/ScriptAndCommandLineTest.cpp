/*
 * Checks what the script parser and the command line accept and refuse, mostly without starting a
 * game. ParseError turns one script line into its error text, which the tables of good and bad
 * lines are checked against. The last test plays a real script, because moving the clock too far
 * shows only when the steps run.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <sstream>

using platform::test::LogCapture;
using platform::test::TempFolder;

namespace {

// Parses a script whose second line is `line`; the error, empty when it parses.
std::string ParseError(const std::string& line) {
    // Parsing needs the application's own steps registered first, as they define which names and
    // arguments are valid.
    app::ScriptSteps steps;
    app::Application::RegisterSteps(steps);
    std::istringstream text("frames 1\n" + line + "\n");
    std::string error;
    const std::optional<app::Script> script = app::Script::Parse(text, "run.txt", steps, error);
    // An empty result means the line parsed, so a refusal test must look for text and not just
    // call this.
    return script ? std::string() : error;
}

TEST(ScriptAndCommandLineTest, ABadStepArgumentIsRefusedWithItsLine) {
    // The lines fail for different reasons: a number out of range, as 1.5 for an axis; trailing
    // characters, as in 3x; a value that is not finite; an argument missing or one too many.
    const char* const lines[] = {
        "frames 4294967296",           // wrapped to 0 frames through an int
        "frames 2147483648",           // wrapped to a negative count: ran for ever
        "frames -1",
        "frames 3x",
        "seconds nan",
        "seconds inf",
        "seconds -0.5",
        "seconds 1e300",               // more frames than a run can count
        "clock +9223372036854775807s", // overflowed the clock
        "clock +999999999999999999d",
        "clock +99999999999999d",      // gave year -27519
        "clock +5w",
        "clock +-5d",
        "clock 2026-13-01T00:00:00",
        "axis Bogus 1",
        "axis Vertical 1.5",
        "axis Mouse X -2",
        "axis Vertical nan",
        "tap nan 10",
        "tap 10 inf",
        "monkey 100",
        "monkey many 3",
        "invoke GameManager GameManager SetAudioVolume nan",
        "dump",
        "quit now",
        "ad-answer",
        "ad-answer maybe",
        "ad-answer skip fail",
        "purchase-answer",
        "purchase-answer skip",
    };
    for (const char* line : lines) {
        const std::string error = ParseError(line);
        // rfind from position 0 tests for a prefix. The 2 is the line under test, after "frames
        // 1"; an empty error has no such prefix, so an accepted line fails too.
        EXPECT_EQ(error.rfind("run.txt:2: ", 0), 0u) << line << " gave \"" << error << "\"";
    }
}

TEST(ScriptAndCommandLineTest, ATrailingCommentIsIgnored) {
    // A comment may follow a space or a tab, or fill the line. "Mouse X" also shows that an axis
    // name may contain a space.
    const char* const lines[] = {
        "frames 3 # wait for the fade",
        "seconds 1.5\t#half a walk",
        "   # a whole line",
        "axis Mouse X -1 # look left",
        "clock +2d # two days on",
        "monkey 100 7 # a short one",
    };
    for (const char* line : lines) EXPECT_EQ(ParseError(line), "") << line;
}

TEST(ScriptAndCommandLineTest, ABadOptionIsRefused) {
    const std::vector<std::vector<std::string>> commandLines = {
        {"--frames", "4294967296"}, {"--frames", "2147483648"}, {"--frames", "-3"}, {"--frames"},
        {"--seconds", "nan"},       {"--seconds", "inf"},       {"--seconds", "-1"}, {"--seconds", "1e300"},
        {"--data-dir", ""},         {"--content-dir", ""},      {"--script", ""},    {"--seed", "-1"},
        {"--clock", "tomorrow"},    {"--fast"},
    };
    for (const auto& args : commandLines) {
        // Some entries hold an option alone, so args[1] is read only when it exists.
        EXPECT_FALSE(app::ParseCommandLine(args).error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
    const app::ParsedCommandLine good =
        app::ParseCommandLine({"--headless", "--frames", "2147483647", "--seconds", "2.5", "--data-dir", "d"});
    EXPECT_EQ(good.error, "");
    // The largest int is still accepted; one more, 2147483648, is among the refused values above.
    EXPECT_EQ(good.options.frames, 2147483647);
    EXPECT_FALSE(good.options.dev) << "the developer tools only on request";
    EXPECT_TRUE(app::ParseCommandLine({"--headless", "--dev"}).options.dev);
}

TEST(ScriptAndCommandLineTest, TheClockIsNotMovedPastTheCalendar) {
    TempFolder folder;
    LogCapture log;
    int exit = -1;
    const auto game = testing_support::RunShippedGame(folder / "data", folder / "run.txt",
                                                      "clock 9999-12-30T00:00:00\nclock +1d\nclock +1d\n", exit);
    EXPECT_EQ(exit, 2);
    EXPECT_TRUE(log.Contains("run.txt:3: ")) << "the first move fits, the second does not";
}

}  // namespace
