#include "game/save/SavType_PlayerHouse.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_PlayerHouse SavType_PlayerHouse::Instance;

void SavType_PlayerHouse::Write(platform::SaveWriter& writer, const PlayerHouse& house) const {
    writer.WriteBool(SAV_GATE_DOOR_CLOSED, house.GateDoorClosed());
    writer.WriteBoolArray(SAV_HOUSE_DOORS_CLOSED, house.HouseDoorsClosed());
}

void SavType_PlayerHouse::ReadInto(platform::SaveReader& reader, PlayerHouse& house) const {
    using R = platform::SaveReader;
    // Each value moves the doors at once, as it is met.
    static constexpr std::array<save::PropertyRead<PlayerHouse>, 2> PROPERTIES{{
        {SAV_GATE_DOOR_CLOSED,
         [](R& r, PlayerHouse& h) {
             bool closed = false;
             if (r.ReadBool(closed)) h.SetGateDoorClosed(closed);
         }},
        {SAV_HOUSE_DOORS_CLOSED,
         [](R& r, PlayerHouse& h) {
             std::vector<bool> closed;
             if (r.ReadBoolArray(closed)) h.SetHouseDoorsClosed(closed);
         }},
    }};
    save::ReadProperties<PlayerHouse>(reader, house, PROPERTIES);
}

}  // namespace game
