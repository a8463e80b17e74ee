#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "game/minigame/TrackObstacle.h"

namespace game {

// The seesaw: its board tilts over once, the first time the runner touches it.
class SeesawTrackObstacle : public TrackObstacle {
public:
    bool IsTilting() const { return _isPassed; }

    void OnObstacleTrigger() override;
    static void Describe(engine::TypeBuilder<SeesawTrackObstacle>& t);

private:
    engine::Routine Tilt();

    engine::Ref<engine::GameObject> _seesawTransform;
    engine::Vector3 _targetRotation;  // Euler degrees, world
    float _rotationSpeed = 5.0f;      // degrees per second
    bool _isPassed = false;
};

}  // namespace game
