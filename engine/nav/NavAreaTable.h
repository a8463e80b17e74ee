#pragma once

#include "engine/content/NameTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int NAV_MAX_AREAS = NameTable::SLOTS;
inline constexpr std::uint32_t NAV_ALL_AREAS = 0xffffffffu;

// Named navigation areas, index 0..31, one mask bit each. Starts with the engine's own three:
// "Walkable" (0), "Not Walkable" (1, carves holes), "Jump" (2); the project names the others.
class NavAreaTable {
public:
    static constexpr int WALKABLE = 0;
    static constexpr int NOT_WALKABLE = 1;
    static constexpr int JUMP = 2;

    NavAreaTable();

    // Names an area at index (0..31) with a path cost multiplier (>= 0); false when either is out
    // of range or the name is empty or already used by another index.
    bool Define(std::string_view name, int index, float cost = 1.0f);
    // The index of a named area, or -1 when no area has that name.
    int IndexOf(std::string_view name) const { return _names.IndexOf(name); }
    // The name at index, empty when undefined or out of range.
    std::string_view NameOf(int index) const { return _names.NameOf(index); }
    bool IsDefined(int index) const { return _names.IsDefined(index); }
    // The engine's own areas are 0..BUILT_IN_COUNT-1.
    static constexpr int BUILT_IN_COUNT = 3;

    // The mask bit of a named area; 0 for an unknown name.
    std::uint32_t Bit(std::string_view name) const;
    // The union of the named areas' bits; unknown names add nothing.
    template <class... Names>
    std::uint32_t Mask(const Names&... names) const {
        return (0u | ... | Bit(std::string_view(names)));
    }

    // Path cost multiplier of an area (1 when undefined).
    float Cost(int index) const;
    // Sets the cost of a defined area; false for an unknown name or a negative cost.
    bool SetCost(std::string_view name, float cost);

private:
    NameTable _names;
    std::array<float, NAV_MAX_AREAS> _costs;
};

}  // namespace engine
