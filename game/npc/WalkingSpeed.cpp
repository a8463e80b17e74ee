/*
 * Divides the distance between two successive positions by the frame time.
 */
#include "game/npc/WalkingSpeed.h"

#include <cmath>

namespace game {

float WalkingSpeed::Measure(engine::Vector3 position, float deltaTime) {
    _currentPosition = position;
    const float distance = (_currentPosition - _previousPosition).Magnitude();
    // Stored before the time check, so a frame without time does not add its distance to the next
    // one.
    _previousPosition = _currentPosition;
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return 0.0f;
    const float speed = distance / deltaTime;
    return std::isfinite(speed) ? speed : 0.0f;
}

}  // namespace game
