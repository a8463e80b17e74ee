#include "app/CoreSteps.h"

#include "app/Application.h"
#include "app/SceneDump.h"
#include "platform/time/ScriptedClock.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace app {
namespace {

bool ParseWhole(const std::string& text, int64_t& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

bool RequireArgs(const std::vector<std::string>& args, size_t count, const char* form, std::string& error) {
    if (args.size() == count) return true;
    error = std::string("takes ") + form;
    return false;
}

StepRun Frames(const std::vector<std::string>& args, std::string& error) {
    int64_t n = 0;
    if (!RequireArgs(args, 1, "a frame count", error)) return {};
    if (!ParseWhole(args[0], n)) {
        error = "\"" + args[0] + "\" is not a frame count";
        return {};
    }
    return [n](Application&) { return StepOutcome{static_cast<int>(n)}; };
}

StepRun Seconds(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a number of seconds", error)) return {};
    double seconds = 0;
    const auto [ptr, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), seconds);
    if (ec != std::errc() || ptr != args[0].data() + args[0].size() || seconds < 0) {
        error = "\"" + args[0] + "\" is not a number of seconds";
        return {};
    }
    const int frames = static_cast<int>(std::ceil(seconds / Application::HEADLESS_FRAME_SECONDS - 1e-6));
    return [frames](Application&) { return StepOutcome{frames}; };
}

// clock YYYY-MM-DDTHH:MM:SS sets the wall clock; clock +N[dhms] moves it on.
StepRun Clock(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 1, "a time or +N[dhms]", error)) return {};
    const std::string& arg = args[0];
    if (arg.size() >= 3 && arg[0] == '+') {
        static const std::string units = "dhms";
        const size_t unit = units.find(arg.back());
        int64_t amount = 0;
        if (unit == std::string::npos || !ParseWhole(arg.substr(1, arg.size() - 2), amount)) {
            error = "\"" + arg + "\" is not +N followed by d, h, m or s";
            return {};
        }
        static const int64_t scale[] = {86400, 3600, 60, 1};
        const int64_t seconds = amount * scale[unit];
        return [seconds](Application& app) {
            if (!app.ScriptClock()) return StepOutcome{0, false, "the clock can only be moved in a headless run"};
            app.ScriptClock()->Set(app.ScriptClock()->Now().AddSeconds(seconds));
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
        out << DumpGame(app) << '\n';
        if (!out) return StepOutcome{0, false, "cannot write " + path};
        return StepOutcome{};
    };
}

StepRun Quit(const std::vector<std::string>& args, std::string& error) {
    if (!RequireArgs(args, 0, "nothing", error)) return {};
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
