#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/PatrolRoute.h"

namespace game {

// Walks one agent (a resident, a wild parrot) along its waypoints, in order or at random,
// pausing at each; ends after `waypointLimit` waypoints. With `checkDistanceDelay`, an agent that
// has hardly moved over that time gives up on its waypoint and heads for the next.
class PatrolNPC : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<PatrolNPC>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    void CheckStuck();
    void GoToNext();

    engine::SharedBool _randomPatrol{false};
    engine::SharedFloat _waypointPauseDuration{0.0f};
    engine::SharedGameObjectList _waypoints;
    engine::SharedInt _waypointLimit{0};
    engine::SharedFloat _checkDistanceDelay{0.0f};
    engine::SharedFloat _inactiveDistanceThreshold{0.1f};

    PatrolRoute _route{{_randomPatrol, _waypointPauseDuration, _waypoints, _waypointLimit}};
    engine::Vector3 _lastPosition;
    float _currentCheckDistanceTime = 0.0f;
};

}  // namespace game
