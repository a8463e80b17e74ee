#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Clock;

// One named parameter of an analytics event: text, a 64-bit integer or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Integer(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Real(std::string name, double value) { return {std::move(name), value}; }
};

// The analytics stand-in: every event becomes one JSON line in analytics.jsonl,
// {"time": "...", "event": "BUY_ITEM_COINS", "parameters": {"ITEM_GUID": "...", ...}},
// parameters in the order sent; a real that is not a number is written as "NaN".
class Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    Analytics(std::filesystem::path file, const Clock& clock);

    // Appends the event; a failed write is only logged (analytics never stops the game).
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

private:
    std::filesystem::path _file;
    const Clock& _clock;
};

}  // namespace platform
