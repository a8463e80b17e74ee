#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // stop after this much simulated time
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    uint64_t seed = 1;
    std::optional<std::string> clock;  // local wall-clock time at start, YYYY-MM-DDTHH:MM:SS
    std::optional<std::string> script;
    // A developer start: the debug panel's screen is made, and only then.
    bool dev = false;
};

// The options, or the message saying what is wrong with them.
struct ParsedCommandLine {
    AppOptions options;
    std::string error;
    bool help = false;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
