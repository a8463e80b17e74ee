#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"
#include "game/pets/behaviour/WanderMovement.h"

namespace game {

// Wanders inside a hamster cage: a box in the cage's own frame, turned and moved with it. A
// destination not reached within `maximalDestinationDuration` counts as reached.
class MoveInsideCage : public WanderMovement {
public:
    static void Describe(engine::TypeBuilder<MoveInsideCage>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Vector3 DrawPoint() override;
    void OnDestination() override { _currentDestinationDuration = 0.0f; }

    SharedItem _hamsterCage;
    engine::SharedVector3 _cageSize;
    engine::SharedVector3 _cageOffset;
    engine::SharedFloat _maximalDestinationDuration{10.0f};
    float _currentDestinationDuration = 0.0f;
};

}  // namespace game
