#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// A weak handle into a SlotMap: the slot's index and the generation the slot had when the thing
// was made. The index is 1-based, so index 0 is the null id, and the one null rule for every pool.
// Freeing a slot bumps its generation (never back to 0), so an old id reads as gone even after the
// slot is reused. Tag keeps the ids of different pools apart.
template <class Tag>
struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    // Slot order first, then generation: the order pools report things in.
    constexpr auto operator<=>(const Id&) const = default;
    // One number for owners that store ids in plain fields (and back); 0 is the null id.
    constexpr uint64_t Packed() const { return (uint64_t{generation} << 32) | index; }
    static constexpr Id FromPacked(uint64_t v) {
        return {static_cast<uint32_t>(v & 0xffffffffu), static_cast<uint32_t>(v >> 32)};
    }
};

}  // namespace engine

template <class Tag>
struct std::hash<engine::Id<Tag>> {
    size_t operator()(const engine::Id<Tag>& id) const noexcept { return std::hash<uint64_t>{}(id.Packed()); }
};
