/*
 * Gives box wanderers their two steps: Draw asks the subclass for points until one is accepted as
 * destination, and Arrive decides what follows once a destination is reached. A negative
 * _destinationReachTime means the current arrival has not been stamped yet.
 */
#include "game/pets/behaviour/WanderMovement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"

namespace game {

void WanderMovement::Describe(engine::TypeBuilder<WanderMovement>& t) {
    t.Base<engine::NavMovement>()
        .Field("minPauseDuration", &WanderMovement::_minPauseDuration)
        .Field("maxPauseDuration", &WanderMovement::_maxPauseDuration)
        .Field("targetRetries", &WanderMovement::_targetRetries)
        .Field("moveOnce", &WanderMovement::_moveOnce);
}

// Size {4, 2, 6} gives x from -2 to 2, y from 0 to 2 and z from -3 to 3.
engine::Vector3 WanderMovement::BoxPoint(engine::Random& random, engine::Vector3 size) {
    const float x = (random.Value() - 0.5f) * size.x;
    const float y = random.Range(0.0f, size.y);
    const float z = (random.Value() - 0.5f) * size.z;
    return {x, y, z};
}

bool WanderMovement::Draw() {
    for (int attempt = 0; attempt < _targetRetries.Value(); ++attempt) {
        const engine::Vector3 point = DrawPoint();
        // A point the agent refuses would read as reached at once.
        if (!SamplePosition(point) || !SetDestination(point)) continue;
        _isFirstDestinationFound = true;
        OnDestination();
        return true;
    }
    return false;
}

engine::TaskStatus WanderMovement::Arrive() {
    if (_moveOnce.Value()) return engine::TaskStatus::Success;
    if (_maxPauseDuration.Value() <= 0.0f) {
        Draw();
        return engine::TaskStatus::Running;
    }
    if (_destinationReachTime < 0.0) {
        _destinationReachTime = Now();
        _pauseTime = GetRandom().Range(_minPauseDuration.Value(), _maxPauseDuration.Value());
    }
    // Draw runs only after the pause; if it finds nothing the stamp stays, so the next call tries
    // again without a new pause.
    if (Now() >= _destinationReachTime + _pauseTime && Draw()) _destinationReachTime = -1.0;
    return engine::TaskStatus::Running;
}

}  // namespace game
