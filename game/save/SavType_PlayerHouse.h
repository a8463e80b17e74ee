#pragma once

#include "game/world/PlayerHouse.h"
#include "game/save/SaveProperties.h"

namespace game {

// The house record: the gate's and each house door's closed state, read back into the live
// house of the world scene after each world load.
class SavType_PlayerHouse final : public save::PropertySerializer<PlayerHouse> {
public:
    static constexpr const char* SAV_GATE_DOOR_CLOSED = "SavGateDoorClosed";
    static constexpr const char* SAV_HOUSE_DOORS_CLOSED = "SavHouseDoorsClosed";

    static const SavType_PlayerHouse Instance;

private:
    SavType_PlayerHouse();
    static std::span<const save::Property<PlayerHouse>> Properties();
};

}  // namespace game
