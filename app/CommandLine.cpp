#include "app/CommandLine.h"

#include "platform/time/DateTime.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: brindlewick [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--content-dir DIR]\n"
           "                   [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--script FILE]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    AppOptions& o = parsed.options;
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--frames") {
            int n = 0;
            if (auto v = value(); v && (!ParseNumber(*v, n) || n < 0)) parsed.error = "--frames takes a whole number";
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (auto v = value(); v && (!ParseNumber(*v, s) || s < 0)) parsed.error = "--seconds takes a number of seconds";
            o.seconds = s;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (auto v = value(); v && !ParseNumber(*v, seed)) parsed.error = "--seed takes a whole number";
            o.seed = seed;
        } else if (arg == "--clock") {
            if (auto v = value()) {
                if (!platform::DateTime::Parse(*v)) parsed.error = "--clock takes YYYY-MM-DDTHH:MM:SS";
                o.clock = *v;
            }
        } else if (arg == "--data-dir") {
            o.dataDir = value();
        } else if (arg == "--content-dir") {
            o.contentDir = value();
        } else if (arg == "--script") {
            o.script = value();
        } else {
            parsed.error = "unknown option " + arg;
        }
    }
    return parsed;
}

}  // namespace app
