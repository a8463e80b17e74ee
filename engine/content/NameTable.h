#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Names for a fixed set of numbered slots (physics layers, navigation areas): content names a
// slot, code and the engine keep its number.
class NameTable {
public:
    static constexpr int SLOTS = 32;

    // Names a slot; false when the index is out of range, the name empty or already another
    // slot's.
    bool Define(std::string_view name, int index);
    // The slot of a name (exact spelling), or -1 when no slot has that name.
    int IndexOf(std::string_view name) const;
    // The name of a slot; empty for an unnamed or out-of-range slot.
    std::string_view NameOf(int index) const;
    bool IsDefined(int index) const { return !NameOf(index).empty(); }
    static bool InRange(int index) { return index >= 0 && index < SLOTS; }

private:
    std::array<std::string, SLOTS> _names;
};

}  // namespace engine
