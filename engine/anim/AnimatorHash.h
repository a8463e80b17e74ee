#pragma once

#include <string_view>

namespace engine {

// The id of an animator parameter or state name (FNV-1a), stable across runs: code computes the
// ids it uses once and passes them instead of text.
constexpr int AnimatorHash(std::string_view name) {
    unsigned int hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
