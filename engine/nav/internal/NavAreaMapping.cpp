/*
 * Hands out polygon flag bits to the areas a bake can contain, and turns 32-bit area masks into
 * Detour filters built on those bits. Build has to run before the flag lookups mean anything:
 * until then the bit table is all zeros and each valid area reads as bit 0.
 */
#include "engine/nav/internal/NavAreaMapping.h"

#include "platform/log/Log.h"

#include <DetourNavMeshQuery.h>

#include <string>

namespace engine::navinternal {

void NavAreaMapping::Build(const NavAreaTable& table, std::string_view defaultArea, const NavGeometry& geometry) {
    _defaultArea = table.IndexOf(defaultArea);
    if (_defaultArea < 0 || _defaultArea == NavAreaTable::NOT_WALKABLE) {
        platform::Log::Warning("nav: default area '" + std::string(defaultArea) +
                               "' is unknown or not walkable; using Walkable");
        _defaultArea = NavAreaTable::WALKABLE;
    }
    std::array<bool, NAV_MAX_AREAS> used{};
    used[static_cast<std::size_t>(_defaultArea)] = true;
    for (const NavAreaVolume& v : geometry.Volumes()) {
        const int area = table.IndexOf(v.area);
        if (area >= 0 && area != NavAreaTable::NOT_WALKABLE) used[static_cast<std::size_t>(area)] = true;
    }
    // Areas left at -1 get no flags from FlagOf. Bits go out in rising area index: if areas 0, 3
    // and 7 are used they get bits 0, 1 and 2, so a mask of areas 3 and 7 becomes 2 | 4 = 6.
    _flagBit.fill(-1);
    int next = 0;
    for (int area = 0; area < NAV_MAX_AREAS; ++area) {
        if (!used[static_cast<std::size_t>(area)]) continue;
        // The counter keeps rising past 16, so the warning appears once per Build however many
        // areas overflow.
        if (next == 16) {
            platform::Log::Warning("nav: more than 16 areas in one bake; the extra ones share a mask bit");
        }
        _flagBit[static_cast<std::size_t>(area)] = static_cast<std::int8_t>(next < 16 ? next : 15);
        ++next;
    }
}

int NavAreaMapping::AreaFromRecastCode(unsigned char code) const {
    if (code >= 1 && code <= NAV_MAX_AREAS) return code - 1;
    // Code 63 ends up here, but so does 0, so unwalkable cells must be told apart before calling.
    return _defaultArea;
}

std::uint16_t NavAreaMapping::FlagOf(int area) const {
    if (area < 0 || area >= NAV_MAX_AREAS) return 0;
    const int bit = _flagBit[static_cast<std::size_t>(area)];
    return bit < 0 ? 0 : static_cast<std::uint16_t>(1u << bit);
}

std::uint16_t NavAreaMapping::FlagsFor(std::uint32_t areaMask) const {
    std::uint16_t flags = 0;
    for (int area = 0; area < NAV_MAX_AREAS; ++area) {
        if (areaMask & (1u << area)) flags = static_cast<std::uint16_t>(flags | FlagOf(area));
    }
    return flags;
}

void NavAreaMapping::SetupFilter(dtQueryFilter& filter, std::uint32_t areaMask, const NavAreaTable& table) const {
    filter.setIncludeFlags(FlagsFor(areaMask));
    filter.setExcludeFlags(0);
    for (int area = 0; area < NAV_MAX_AREAS; ++area) filter.setAreaCost(area, table.Cost(area));
}

}  // namespace engine::navinternal
