#include "platform/core/JsonParse.h"

#include <nlohmann/json.hpp>

namespace platform {

Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth) {
    using Json = nlohmann::json;
    // The parser itself keeps its own stack; the callback only stops keeping values once too deep.
    bool tooDeep = false;
    const Json::parser_callback_t guard = [&tooDeep, maxDepth](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json document = Json::parse(text, guard);
        if (tooDeep) return Result<Json>::Failure("the JSON nests deeper than " + std::to_string(maxDepth) + " levels");
        return document;
    } catch (const Json::exception& e) {
        return Result<Json>::Failure(std::string("bad JSON: ") + e.what());
    }
}

}  // namespace platform
