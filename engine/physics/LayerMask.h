#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <string_view>

namespace engine {

// A set of physics layers, one bit each. Content writes it as a whole number (the bit pattern:
// -1 is every layer, -2 every layer but Default) or as a list of layer names.
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    // Implicit: code passes plain bit patterns (LayerBit(a) | LayerBit(b)) where a mask is wanted.
    constexpr LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return {physics::ALL_LAYERS}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    // The mask of the named layers; a name the layer table lacks adds nothing.
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return {(0u | ... | BitOf(std::string_view(names)))};
    }
    // The bit of one named layer; 0 for an unknown name.
    static uint32_t BitOf(std::string_view layerName);

    constexpr bool Contains(int layer) const { return (value & physics::LayerBit(layer)) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static const FieldCodec& Get();
};

}  // namespace engine
