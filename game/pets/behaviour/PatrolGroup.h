#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/PatrolRoute.h"

namespace game {

// Walks a group of agents (a family on its walk) along waypoints together: every agent heads for
// the same waypoint, and the group has arrived when all have.
class PatrolGroup : public engine::NavGroupMovement {
public:
    static void Describe(engine::TypeBuilder<PatrolGroup>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    bool GroupHasArrived() const;
    void SendAll();

    engine::SharedBool _randomPatrol{false};
    engine::SharedFloat _waypointPauseDuration{0.0f};
    engine::SharedGameObjectList _waypoints;
    engine::SharedInt _waypointLimit{0};

    PatrolRoute _route{{_randomPatrol, _waypointPauseDuration, _waypoints, _waypointLimit}};
};

}  // namespace game
