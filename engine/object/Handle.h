#pragma once

#include <cstdint>

namespace engine {

// A weak reference to anything the runtime owns: a slot index (1-based, so 0 is null) and the
// generation the slot had when the handle was made. Freeing a slot bumps its generation, so an
// old handle to it reads as empty.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const Handle&) const = default;
};

}  // namespace engine
