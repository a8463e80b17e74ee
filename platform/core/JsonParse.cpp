/*
 * Measures bracket nesting in one flat pass and parses only text that stays within the limit,
 * turning a parse exception into a failed Result.
 */
#include "platform/core/JsonParse.h"

namespace platform {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside a string are text, and a backslash shields the character after it, so an
    // escaped quote does not end the string.
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer must not push depth below zero, or later openers could pass the
            // limit.
            --depth;
        }
    }
    return true;
}

Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth) {
    using Json = nlohmann::json;
    if (!JsonDepthWithin(text, maxDepth)) {
        return Result<Json>::Failure("the JSON nests deeper than " + std::to_string(maxDepth) + " levels");
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        return Result<Json>::Failure(std::string("bad JSON: ") + e.what());
    }
}

}  // namespace platform
