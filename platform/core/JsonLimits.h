#pragma once

// Internal to platform sources: every JSON file the game reads from the data folder goes through
// here, so no file, however it was made, can nest deep enough to exhaust the stack of a copy or a dump.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace platform {

// Deeper than anything the game writes by far.
inline constexpr std::size_t MAX_JSON_DEPTH = 256;

// Whether the arrays and objects of `text` nest no deeper than `maxDepth`: a linear scan that
// needs no stack, made before the parse.
bool JsonDepthWithin(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH);

// The parsed document, or a discarded value when the text is no JSON or nests too deep.
template <class Json>
Json ParseBounded(std::string_view text) {
    if (!JsonDepthWithin(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

}  // namespace platform
