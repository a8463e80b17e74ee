#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A mesh in the MeshRegistry; 0 is no mesh (a draw of it is skipped).
struct MeshId {
    uint32_t value = 0;

    constexpr bool IsValid() const { return value != 0; }
    constexpr auto operator<=>(const MeshId&) const = default;
};

// A texture in the TextureRegistry; 0 is the white 1x1 default, so an unset map draws plain colour.
struct TextureId {
    uint32_t value = 0;

    constexpr auto operator<=>(const TextureId&) const = default;
};

}  // namespace engine
