/*
 * Keeps the names of a fixed row of slots and finds a slot by scanning them in order, with an
 * empty string marking a slot that has no name.
 */
#include "engine/content/NameTable.h"

namespace engine {

bool NameTable::Define(std::string_view name, int index) {
    if (name.empty() || !InRange(index)) return false;
    const int existing = IndexOf(name);
    // Giving a slot its present name again succeeds, and a new name replaces the old one.
    if (existing >= 0 && existing != index) return false;
    _names[static_cast<size_t>(index)] = std::string(name);
    return true;
}

int NameTable::IndexOf(std::string_view name) const {
    // Unnamed slots hold empty text, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < SLOTS; ++i) {
        if (_names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view NameTable::NameOf(int index) const {
    return InRange(index) ? std::string_view(_names[static_cast<size_t>(index)]) : std::string_view{};
}

}  // namespace engine
