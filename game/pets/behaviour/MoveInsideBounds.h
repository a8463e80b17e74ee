#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/WanderMovement.h"

namespace game {

// Wanders inside a box (a shop pet's pen, a resident dog's garden) until `maximalDuration`
// seconds have passed, or up to the first arrival with `moveOnce`.
class MoveInsideBounds : public WanderMovement {
public:
    static constexpr float DEFAULT_MAXIMAL_DURATION = 30.0f;

    static void Describe(engine::TypeBuilder<MoveInsideBounds>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Vector3 DrawPoint() override;

    engine::SharedVector3 _boundCenter;
    engine::SharedVector3 _boundSize;
    engine::SharedFloat _maximalDuration{DEFAULT_MAXIMAL_DURATION};
    float _currentDuration = 0.0f;
};

}  // namespace game
