/*
 * Turns each event into a single JSON object and appends it as a line to the analytics file,
 * stamped with the clock's time.
 */
#include "platform/services/Analytics.h"

#include "platform/core/JsonReal.h"
#include "platform/fs/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace platform {
using Json = nlohmann::ordered_json;
namespace {

Json ValueToJson(const std::variant<std::string, std::int64_t, double>& value) {
    // Doubles take their own path because JSON has no number for NaN or infinity.
    if (const auto* real = std::get_if<double>(&value)) return RealToJson(*real);
    return std::visit([](const auto& other) { return Json(other); }, value);
}

}  // namespace

Analytics::Analytics(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::object();
    // A repeated parameter name keeps its first position but takes the last value.
    for (const AnalyticsParameter& parameter : parameters) values[parameter.name] = ValueToJson(parameter.value);
    const Json line = {{"time", _clock.Now().ToString()}, {"event", name}, {"parameters", std::move(values)}};
    // Indent -1 keeps the object on one line, and replace substitutes invalid UTF-8 where dump
    // would otherwise throw.
    if (Status appended = Files::AppendLine(_file, line.dump(-1, ' ', false, Json::error_handler_t::replace));
        !appended) {
        Log::Warning("Could not record analytics event " + std::string(name) + ": " + appended.Message());
    }
}

}  // namespace platform
