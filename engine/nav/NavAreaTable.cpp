/*
 * Keeps area names and path costs side by side under the same index. Names go through the name
 * table, whose checks guard the cost array.
 */
#include "engine/nav/NavAreaTable.h"

namespace engine {

NavAreaTable::NavAreaTable() {
    _costs.fill(1.0f);
    _names.Define("Walkable", WALKABLE);
    _names.Define("Not Walkable", NOT_WALKABLE);
    _names.Define("Jump", JUMP);
    _costs[JUMP] = 2.0f;
}

bool NavAreaTable::Define(std::string_view name, int index, float cost) {
    // Written as !(cost >= 0) so NaN is refused too. The cost is tested first, so a bad one leaves
    // the name undefined.
    if (!(cost >= 0.0f) || !_names.Define(name, index)) return false;
    _costs[static_cast<std::size_t>(index)] = cost;
    return true;
}

std::uint32_t NavAreaTable::Bit(std::string_view name) const {
    const int index = IndexOf(name);
    // An unknown name must give no bit at all, never 1 << -1.
    return index < 0 ? 0u : (1u << static_cast<unsigned>(index));
}

float NavAreaTable::Cost(int index) const {
    // Checked here because the index comes straight from the caller.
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
