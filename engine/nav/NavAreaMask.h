#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/nav/NavAreaTable.h"

#include <cstdint>

namespace engine {

// The navigation areas an agent may walk, one bit per area. Content writes it as a whole number
// (the bit pattern; -1 is every area) or as a list of area names ("Walkable", "Jump").
struct NavAreaMask {
    std::uint32_t bits = NAV_ALL_AREAS;

    constexpr NavAreaMask() = default;
    // Implicit: code passes plain bit patterns where a mask is wanted.
    constexpr NavAreaMask(std::uint32_t mask) : bits(mask) {}
    constexpr bool operator==(const NavAreaMask&) const = default;
};

template <>
struct Codec<NavAreaMask> {
    static const FieldCodec& Get();
};

}  // namespace engine
