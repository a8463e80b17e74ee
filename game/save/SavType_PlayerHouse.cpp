#include "game/save/SavType_PlayerHouse.h"

#include <array>

namespace game {

const SavType_PlayerHouse SavType_PlayerHouse::Instance;

SavType_PlayerHouse::SavType_PlayerHouse() : PropertySerializer(Properties()) {}

std::span<const save::Property<PlayerHouse>> SavType_PlayerHouse::Properties() {
    using T = PlayerHouse;
    // Each value moves the doors at once, as it is met.
    static constexpr std::array<save::Property<T>, 2> PROPERTIES{{
        save::Accessor<&T::GateDoorClosed, &T::SetGateDoorClosed>(SAV_GATE_DOOR_CLOSED),
        save::Accessor<&T::HouseDoorsClosed, &T::SetHouseDoorsClosed>(SAV_HOUSE_DOORS_CLOSED),
    }};
    return PROPERTIES;
}

}  // namespace game
