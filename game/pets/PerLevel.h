#pragma once

#include <vector>

namespace game {

// An entry of a per-level list: a level past the end keeps the last entry, an empty list (or a
// negative level) gives the field's default, so a species with more levels than its lists never
// reads outside them.
template <class T>
T AtLevel(const std::vector<T>& perLevel, int level, T fallback) {
    if (perLevel.empty() || level < 0) return fallback;
    const size_t index = static_cast<size_t>(level);
    return index < perLevel.size() ? perLevel[index] : perLevel.back();
}

}  // namespace game
