#pragma once

// Every JSON document read from outside (content, the save file, preferences, remote values) goes
// through here: copying, printing or comparing a JSON value recurses once per level, so no
// document, however it was made, may nest deep enough to exhaust the stack later.

#include "platform/core/Result.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {

// Deeper than anything the game writes or authors by far.
inline constexpr int MAX_JSON_DEPTH = 256;

// Whether the arrays and objects of `text` nest no deeper than `maxDepth`: a linear scan that
// needs no stack, made before the parse.
bool JsonDepthWithin(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

// The parsed document, or a discarded value when the text is no JSON or nests too deep.
template <class Json>
Json ParseBounded(std::string_view text) {
    if (!JsonDepthWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

// The JSON document in text, or a failure saying where the JSON breaks or that it nests deeper
// than maxDepth containers.
Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

}  // namespace platform
