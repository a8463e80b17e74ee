/*
 * Binds a countdown's GUID and duration to their save keys and passes that table to the base
 * serializer.
 */
#include "game/save/SavType_CountdownSave.h"

#include <array>

namespace game {

const SavType_CountdownSave SavType_CountdownSave::Instance;

SavType_CountdownSave::SavType_CountdownSave() : PropertySerializer(Properties()) {}

std::span<const save::Property<CountdownSave>> SavType_CountdownSave::Properties() {
    using T = CountdownSave;
    // Built at compile time, so it is ready when Instance is constructed at start-up.
    static constexpr std::array<save::Property<T>, 2> PROPERTIES{{
        save::Field<&T::GUID>(SAV_GUID),
        save::Field<&T::Duration>(SAV_DURATION),
    }};
    return PROPERTIES;
}

}  // namespace game
