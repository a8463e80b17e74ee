#pragma once

#include "engine/math/Vector3.h"

namespace game {

// How fast a walker really moves: the distance since the last frame over the frame time. A frame
// without time (paused, or the first after a load) measures 0 rather than dividing by zero.
class WalkingSpeed {
public:
    void Reset(engine::Vector3 position) { _previousPosition = _currentPosition = position; }
    // Measures this frame's speed, units per second, from the walker's position now.
    float Measure(engine::Vector3 position, float deltaTime);

private:
    engine::Vector3 _previousPosition;
    engine::Vector3 _currentPosition;
};

}  // namespace game
