#pragma once

#include "engine/nav/NavAreaTable.h"
#include "engine/nav/NavGeometry.h"

#include <array>
#include <cstdint>
#include <string_view>

class dtQueryFilter;

namespace engine::navinternal {

// How the game's 32 areas travel through Recast and Detour.
// Recast treats area 0 as "not walkable" and 63 as "walkable, unmarked", so a voxel of area index
// i carries code i + 1. Detour filters on 16-bit polygon flags only (its filter is not virtual in
// this build), so each area that actually occurs in the mesh gets one flag bit; a 32-bit area mask
// becomes the union of those bits. Past 16 distinct areas in one bake the rest share the last bit.
class NavAreaMapping {
public:
    static constexpr unsigned char RECAST_NULL = 0;
    static constexpr unsigned char RECAST_WALKABLE = 63;

    // Assigns flag bits to the default area and to every area a volume names.
    void Build(const NavAreaTable& table, std::string_view defaultArea, const NavGeometry& geometry);

    static unsigned char RecastCode(int area) { return static_cast<unsigned char>(area + 1); }
    // The area index a Recast code stands for (unmarked walkable is the default area).
    int AreaFromRecastCode(unsigned char code) const;
    std::uint16_t FlagOf(int area) const;
    std::uint16_t FlagsFor(std::uint32_t areaMask) const;
    int DefaultArea() const { return _defaultArea; }

    // Fills a Detour filter for an area mask with the table's costs.
    void SetupFilter(dtQueryFilter& filter, std::uint32_t areaMask, const NavAreaTable& table) const;

private:
    std::array<std::int8_t, NAV_MAX_AREAS> _flagBit{};
    int _defaultArea = NavAreaTable::WALKABLE;
};

}  // namespace engine::navinternal
