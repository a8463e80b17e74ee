/*
 * Provides the basic script steps for passing frames, changing the clock, dumping the game and
 * quitting. Each step function checks its arguments and returns a closure, or sets error and
 * returns an empty one. The closure does the work when the script reaches the step and answers
 * with a StepOutcome. Malformed text is therefore found before the step runs, while trouble that
 * depends on the running game is reported in the outcome.
 */
#include "app/CoreSteps.h"

#include "app/Application.h"
#include "app/Arguments.h"
#include "app/SceneDump.h"
#include "platform/time/ScriptedClock.h"

#include <fstream>

namespace app {
namespace {

// The last second the calendar holds; the clock is never moved past it.
const platform::DateTime LAST_DATE_TIME = *platform::DateTime::FromParts(9999, 12, 31, 23, 59, 59);

bool RequireArgs(const std::vector<std::string>& args, size_t count, const char* form, std::string& error) {
    if (args.size() == count) return true;
    error = std::string("takes ") + form;
    return false;
}

StepRun Frames(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a frame count", error)) return {};
    const std::optional<int> frames = ParseFrameCount(args[0]);
    if (!frames) {
        error = "\"" + args[0] + "\" is not a frame count 0.." + std::to_string(MAX_FRAMES);
        return {};
    }
    // Runs no frames itself: the count goes to the frame loop, which works it off before the next
    // step.
    return [frames = *frames](Application&) { return StepOutcome{frames}; };
}

StepRun Seconds(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a number of seconds", error)) return {};
    const std::optional<double> seconds = ParseSeconds(args[0]);
    if (!seconds) {
        error = "\"" + args[0] + "\" is not a finite number of seconds";
        return {};
    }
    return [frames = FramesFor(*seconds)](Application&) { return StepOutcome{frames}; };
}

// A move of the clock by N days, hours, minutes or seconds, within the calendar's span.
std::optional<int64_t> ParseClockMove(const std::string& arg) {
    // Each letter shares its position with its factor in scale, so the two must be changed
    // together.
    static const std::string units = "dhms";
    static const int64_t scale[] = {86400, 3600, 60, 1};
    // back() needs a text that is not empty; Clock calls this only with three characters or more.
    const size_t unit = units.find(arg.back());
    if (unit == std::string::npos) return std::nullopt;
    // Drops the plus sign and the unit: "+2h" leaves "2", which becomes 2 * 3600 = 7200 seconds.
    const std::optional<int64_t> amount = ParseNumber<int64_t>(std::string_view(arg).substr(1, arg.size() - 2));
    const int64_t span = LAST_DATE_TIME.SecondsSince(platform::DateTime());
    // Dividing the span rather than multiplying the amount keeps a huge number from overflowing
    // before it is refused.
    if (!amount || *amount < 0 || *amount > span / scale[unit]) return std::nullopt;
    return *amount * scale[unit];
}

// clock YYYY-MM-DDTHH:MM:SS sets the wall clock; clock +N[dhms] moves it on.
StepRun Clock(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a time or +N[dhms]", error)) return {};
    const std::string& arg = args[0];
    if (arg.size() >= 3 && arg[0] == '+') {
        const std::optional<int64_t> move = ParseClockMove(arg);
        if (!move) {
            error = "\"" + arg + "\" is not +N followed by d, h, m or s, within the calendar (years 1-9999)";
            return {};
        }
        return [seconds = *move](Application& app) {
            platform::ScriptedClock* clock = app.ScriptClock();
            if (!clock) return StepOutcome{0, false, "the clock can only be moved in a headless run"};
            // Tested again when the step runs, because the room left depends on the clock at that
            // moment: at 23:59:00 on the last day 59 seconds remain, so +1h is refused.
            if (LAST_DATE_TIME.SecondsSince(clock->Now()) < seconds) {
                return StepOutcome{0, false, "the clock cannot move past " + LAST_DATE_TIME.ToString()};
            }
            clock->Set(clock->Now().AddSeconds(seconds));
            return StepOutcome{};
        };
    }
    const auto time = platform::DateTime::Parse(arg);
    if (!time) {
        error = "\"" + arg + "\" is not YYYY-MM-DDTHH:MM:SS";
        return {};
    }
    return [time = *time](Application& app) {
        if (!app.ScriptClock()) return StepOutcome{0, false, "the clock can only be set in a headless run"};
        app.ScriptClock()->Set(time);
        return StepOutcome{};
    };
}

StepRun Dump(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a file name", error)) return {};
    const std::string path = args[0];
    return [path](Application& app) {
        std::ofstream out(path);
        // A file that could not be opened leaves the stream failed, so the single test after the
        // write covers that case too.
        out << DumpGame(app) << '\n';
        if (!out) return StepOutcome{0, false, "cannot write " + path};
        return StepOutcome{};
    };
}

StepRun Quit(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 0, "nothing", error)) return {};
    // The frame loop returns 0 for a quit, so Run still saves the game.
    return [](Application&) { return StepOutcome{0, true}; };
}

}  // namespace

void RegisterCoreSteps(ScriptSteps& steps) {
    steps.Add("frames", Frames);
    steps.Add("seconds", Seconds);
    steps.Add("clock", Clock);
    steps.Add("dump", Dump);
    steps.Add("quit", Quit);
}

}  // namespace app
