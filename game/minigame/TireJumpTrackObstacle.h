#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/minigame/TrackObstacle.h"

namespace game {

// The tire jump: its tire bobs up and down all the time.
class TireJumpTrackObstacle : public TrackObstacle {
public:
    float CurrentHeight() const { return _currentHeight; }

    void Update() override;
    static void Describe(engine::TypeBuilder<TireJumpTrackObstacle>& t);

private:
    engine::Ref<engine::GameObject> _tireTransform;
    float _maximalHeight = 0.5f;
    float _moveSpeed = 0.3f;  // height units per second
    float _currentHeight = 0.0f;
    bool _isMoveUp = true;
};

}  // namespace game
