#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

#include <optional>

namespace game {

class PlayerHouse;

// Roams the player's house (`moveInside`) or its grounds. On the way out of the house, with
// `checkHouseDoors`, the pet first goes to the nearest door: a closed one ends the trip with
// Failure (the door is left in `storeHouseDoor`), an open one lets it through.
class PlayerHouseMovement : public engine::NavMovement {
public:
    static constexpr float DEFAULT_MAXIMAL_DURATION = 30.0f;

    static void Describe(engine::TypeBuilder<PlayerHouseMovement>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool Draw(const PlayerHouse& house);
    std::optional<engine::Vector3> DrawPoint(const PlayerHouse& house);

    engine::SharedFloat _moveSpeed{2.5f};
    engine::SharedFloat _walkSpeed{1.0f};
    engine::SharedFloat _walkProbability{0.65f};
    engine::SharedBool _moveInside{false};
    engine::SharedBool _disableFloorMovement{false};
    engine::SharedBool _checkHouseDoors{false};
    SharedHouseDoor _storeHouseDoor;
    engine::SharedInt _targetRetries{1};
    engine::SharedFloat _maximalDuration{DEFAULT_MAXIMAL_DURATION};

    engine::Ref<HouseDoor> _doorToCheck;
    bool _isCheckHouseDoor = false;
    bool _isDestinationFound = false;
    bool _isDoorChecked = false;
    float _currentDuration = 0.0f;
};

}  // namespace game
