#pragma once

#include "engine/content/Json.h"
#include "engine/content/LoadContext.h"

#include <cstdint>
#include <string_view>

namespace engine::content {

// How one kind of named bit mask speaks in messages: "layer" or "area", with its article, and
// what an unknown name is called ("layer", "navigation area").
struct MaskWords {
    const char* article;
    const char* noun;
    const char* unknownNoun;
};

// A mask as content writes it: a whole number (the bit pattern, in its signed spelling -2 or its
// unsigned one 4294967294 alike; -1 is every bit) or a list of names, each given its bit by bitOf
// (0 for a name it does not know, which fails).
uint32_t ReadNamedMask(const Json& value, LoadContext& ctx, const MaskWords& words,
                       uint32_t (*bitOf)(std::string_view name));

}  // namespace engine::content
