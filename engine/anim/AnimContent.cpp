/*
 * Strict checks that the clip and curve readers share: one turns away JSON objects with unexpected
 * keys, the other turns a word into its index in a table.
 */
#include "engine/anim/AnimContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::anim_content {

void RequireObject(const Json& value, LoadContext& ctx, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) ctx.Fail("expected an object, found " + json::Describe(value));
    for (const auto& [key, member] : value.items()) {
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
        if (!known) ctx.Fail("unknown key \"" + key + "\"");
    }
}

// The list of known words grows during the search, so it is complete by the time the failure
// quotes it. Fail does not return, hence no value after it.
int FindName(const std::string& word, std::span<const char* const> words, LoadContext& ctx) {
    std::string known;
    for (size_t i = 0; i < words.size(); ++i) {
        if (word == words[i]) return static_cast<int>(i);
        known += (i ? ", \"" : "\"") + std::string(words[i]) + "\"";
    }
    ctx.Fail("\"" + word + "\" is not one of " + known);
}

}  // namespace engine::anim_content
