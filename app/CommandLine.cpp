/*
 * Reads the arguments from left to right into AppOptions and stops at the first one that is wrong.
 * Callers must look at error before using the options, which may be half filled or hold the
 * refused text.
 */
#include "app/CommandLine.h"

#include "app/Arguments.h"
#include "platform/time/DateTime.h"

namespace app {

std::string Usage() {
    return "usage: brindlewick [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--content-dir DIR]\n"
           "                   [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--script FILE] [--dev]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    AppOptions& o = parsed.options;
    // The first element is already read as an option, so args must not contain the program name.
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option:
        // for "--frames 5" at the start, i goes from 0 to 1 here and the loop continues at 2. Text
        // that starts with dashes is accepted as a value.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                parsed.error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--dev") {
            o.dev = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--frames") {
            if (auto v = value()) {
                o.frames = ParseFrameCount(*v);
                if (!o.frames) parsed.error = "--frames takes a whole number 0.." + std::to_string(MAX_FRAMES);
            }
        } else if (arg == "--seconds") {
            if (auto v = value()) {
                o.seconds = ParseSeconds(*v);
                if (!o.seconds) parsed.error = "--seconds takes a finite number of seconds";
            }
        } else if (arg == "--seed") {
            if (auto v = value()) {
                const std::optional<uint64_t> seed = ParseNumber<uint64_t>(*v);
                if (!seed) parsed.error = "--seed takes a whole number";
                o.seed = seed.value_or(o.seed);
            }
        } else if (arg == "--clock") {
            if (auto v = value()) {
                // Parsed only as a check; the text is kept, and MakeClock parses it again without
                // testing the result.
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
