#pragma once

#include "game/world/PlayerHouse.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// The house record: the gate's and each house door's closed state, read back into the live
// house of the world scene after each world load.
class SavType_PlayerHouse final : public platform::SaveSerializer<PlayerHouse> {
public:
    static constexpr const char* SAV_GATE_DOOR_CLOSED = "SavGateDoorClosed";
    static constexpr const char* SAV_HOUSE_DOORS_CLOSED = "SavHouseDoorsClosed";

    static const SavType_PlayerHouse Instance;

    void Write(platform::SaveWriter& writer, const PlayerHouse& house) const override;
    void ReadInto(platform::SaveReader& reader, PlayerHouse& house) const override;
};

}  // namespace game
