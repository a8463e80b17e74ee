#pragma once

#include <cstdint>

namespace engine {

// A weak handle into the navigation world: a slot index plus the generation the slot had when the
// handle was made. Removing the thing bumps the generation, so old handles read as invalid.
// A default-constructed id is never valid (generations start at 1).
template <class Tag>
struct NavId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const NavId&) const = default;
};

using NavAgentId = NavId<struct NavAgentTag>;
using NavObstacleId = NavId<struct NavObstacleTag>;

}  // namespace engine
