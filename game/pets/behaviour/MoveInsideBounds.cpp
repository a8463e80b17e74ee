/*
 * Wanders between points drawn in a box until time runs out, taking its drawing and arrival
 * handling from the base class and supplying only the points and the clock.
 */
#include "game/pets/behaviour/MoveInsideBounds.h"

#include "engine/content/TypeBuilder.h"

namespace game {

void MoveInsideBounds::Describe(engine::TypeBuilder<MoveInsideBounds>& t) {
    t.Base<WanderMovement>()
        .Field("boundCenter", &MoveInsideBounds::_boundCenter)
        .Field("boundSize", &MoveInsideBounds::_boundSize)
        .Field("maximalDuration", &MoveInsideBounds::_maximalDuration);
}

void MoveInsideBounds::OnStart() {
    WanderMovement::OnStart();
    _currentDuration = 0.0f;
    _isFirstDestinationFound = false;
    Draw();
}

engine::TaskStatus MoveInsideBounds::OnUpdate() {
    _currentDuration += DeltaTime();
    if (_currentDuration > _maximalDuration.Value()) return engine::TaskStatus::Success;
    if (!HasArrived()) return engine::TaskStatus::Running;
    return Arrive();
}

// The offset is added without any rotation, so the box keeps to the world axes.
engine::Vector3 MoveInsideBounds::DrawPoint() { return _boundCenter.Value() + BoxPoint(GetRandom(), _boundSize.Value()); }

}  // namespace game
