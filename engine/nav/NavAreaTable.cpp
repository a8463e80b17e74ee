#include "engine/nav/NavAreaTable.h"

namespace engine {

NavAreaTable::NavAreaTable() {
    _costs.fill(1.0f);
    _names[WALKABLE] = "Walkable";
    _names[NOT_WALKABLE] = "Not Walkable";
    _names[JUMP] = "Jump";
    _costs[JUMP] = 2.0f;
}

bool NavAreaTable::Define(std::string_view name, int index, float cost) {
    if (name.empty() || index < 0 || index >= NAV_MAX_AREAS || !(cost >= 0.0f)) return false;
    const int existing = IndexOf(name);
    if (existing >= 0 && existing != index) return false;
    _names[static_cast<std::size_t>(index)] = std::string(name);
    _costs[static_cast<std::size_t>(index)] = cost;
    return true;
}

int NavAreaTable::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < NAV_MAX_AREAS; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view NavAreaTable::NameOf(int index) const {
    if (index < 0 || index >= NAV_MAX_AREAS) return {};
    return _names[static_cast<std::size_t>(index)];
}

bool NavAreaTable::IsDefined(int index) const { return !NameOf(index).empty(); }

std::uint32_t NavAreaTable::Bit(std::string_view name) const {
    const int index = IndexOf(name);
    // An unknown name must give no bit at all, never 1 << -1.
    return index < 0 ? 0u : (1u << static_cast<unsigned>(index));
}

float NavAreaTable::Cost(int index) const {
    if (index < 0 || index >= NAV_MAX_AREAS) return 1.0f;
    return _costs[static_cast<std::size_t>(index)];
}

bool NavAreaTable::SetCost(std::string_view name, float cost) {
    const int index = IndexOf(name);
    if (index < 0 || !(cost >= 0.0f)) return false;
    _costs[static_cast<std::size_t>(index)] = cost;
    return true;
}

}  // namespace engine
