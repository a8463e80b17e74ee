/*
 * Reads a 32-bit mask from either of its two written forms, choosing by the kind of the JSON
 * value. Numbers are taken as bit patterns and lists are combined name by name through the
 * caller's bitOf, with the caller's words used in the failure messages.
 */
#include "engine/content/MaskCodec.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace engine::content {
namespace {

uint32_t ReadBits(const Json& value, LoadContext& ctx, const MaskWords& words) {
    const int64_t n = value.get<int64_t>();
    // The limits span both spellings, from the lowest signed value to the highest unsigned one,
    // and are compared in 64 bits.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<uint32_t>::max()) {
        ctx.Fail(std::string("the ") + words.noun + " mask " + std::to_string(n) + " is out of range");
    }
    // Keeps the low 32 bits: -2 becomes 0xfffffffe, which is also 4294967294.
    return static_cast<uint32_t>(n & 0xffffffff);
}

uint32_t ReadNames(const Json& value, LoadContext& ctx, const MaskWords& words,
                   uint32_t (*bitOf)(std::string_view)) {
    // An empty list gives 0, a mask with no bits set, and a name listed twice changes nothing.
    uint32_t bits = 0;
    for (const Json& name : value) {
        if (!name.is_string()) {
            ctx.Fail(std::string("expected ") + words.article + " " + words.noun + " name, found " +
                     json::Describe(name));
        }
        const uint32_t bit = bitOf(name.get<std::string>());
        if (bit == 0) ctx.Fail(std::string("unknown ") + words.unknownNoun + " \"" + name.get<std::string>() + "\"");
        bits |= bit;
    }
    return bits;
}

}  // namespace

uint32_t ReadNamedMask(const Json& value, LoadContext& ctx, const MaskWords& words,
                       uint32_t (*bitOf)(std::string_view name)) {
    if (value.is_number_integer()) return ReadBits(value, ctx, words);
    if (value.is_array()) return ReadNames(value, ctx, words, bitOf);
    ctx.Fail(std::string("expected ") + words.article + " " + words.noun + " mask (a whole number or a list of " +
             words.noun + " names), found " + json::Describe(value));
}

}  // namespace engine::content
