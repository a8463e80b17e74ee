#pragma once

#include "platform/core/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace platform {

// Deeper than this, a document read from outside is refused: copying, printing or comparing a
// JSON value recurses once per level, so an unbounded nest would overflow the stack later.
inline constexpr int MAX_JSON_DEPTH = 256;

// The JSON document in text, or a failure saying where the JSON breaks or that it nests deeper
// than maxDepth containers.
Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

}  // namespace platform
