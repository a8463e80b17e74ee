#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/AreaBound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class HouseDoor;

// The world scene's model of the player's house and property: boxes inside and outside the
// house for pets' random points, the property box, the gate and the house doors whose closed
// states the house record keeps, and the house's navigation area.
class PlayerHouse : public engine::Component {
public:
    // How far from a point the house's navigation area may lie for the point to be inside, units.
    static constexpr float INSIDE_HOUSE_SAMPLE_DISTANCE = 0.5f;

    // Set when the player toggles a door; the full save writes the house record and clears it.
    bool IsSaveHouseData() const { return _isSaveHouseData; }
    void SetIsSaveHouseData(bool isDirty) { _isSaveHouseData = isDirty; }

    // The gate's closed state; setting it snaps the gate there. False (and nothing set) without a gate.
    bool GateDoorClosed() const;
    void SetGateDoorClosed(bool isClosed);
    // One closed flag per house door in list order; setting covers as many doors as both reach.
    std::vector<bool> HouseDoorsClosed() const;
    void SetHouseDoorsClosed(const std::vector<bool>& closed);

    // A random point in a random inside (or outside) box; none when no box is authored.
    std::optional<engine::Vector3> GetRandomInsidePoint() const;
    std::optional<engine::Vector3> GetRandomOutsidePoint() const;
    // The door nearest the target: among the open doors, or among all when every door is
    // closed; the first of equals wins. Null without doors.
    HouseDoor* GetNearestDoor(engine::Vector3 targetPosition) const;
    // The house's navigation area lies within INSIDE_HOUSE_SAMPLE_DISTANCE of the position.
    bool IsInsideHouse(engine::Vector3 position) const;
    // The property box holds the position, its faces included.
    bool IsInsideProperty(engine::Vector3 position) const;
    // The mask bit of the house's navigation area; 0 for an area the game does not know.
    std::uint32_t HouseAreaMask() const { return _houseAreaMask; }

    void Awake() override;

    static void Describe(engine::TypeBuilder<PlayerHouse>& t);

private:
    std::optional<engine::Vector3> RandomPointIn(const std::vector<AreaBound>& bounds) const;

    std::vector<AreaBound> _insideHouseAreaBounds;
    std::vector<AreaBound> _outsideHouseAreaBounds;
    AreaBound _playerPropertyBound;
    engine::Ref<HouseDoor> _gateDoor;
    std::vector<engine::Ref<HouseDoor>> _houseDoors;
    std::string _houseAreaMaskName = "House";
    bool _isSaveHouseData = false;
    std::uint32_t _houseAreaMask = 0;
};

}  // namespace game
