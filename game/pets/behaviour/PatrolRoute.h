#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/math/Vector3.h"

namespace engine {
class Random;
}

namespace game {

// The waypoint walk both patrols share: where it starts, which waypoint comes next, the pause at
// each and the count of waypoints visited. The patrol hands in its own inputs.
class PatrolRoute {
public:
    struct Inputs {
        const engine::SharedBool& randomPatrol;
        const engine::SharedFloat& waypointPauseDuration;
        const engine::SharedGameObjectList& waypoints;
        const engine::SharedInt& waypointLimit;
    };

    explicit PatrolRoute(Inputs inputs) : _inputs(inputs) {}

    bool IsEmpty() const { return _inputs.waypoints.Value().empty(); }
    int Index() const { return _waypointIndex; }
    // The current waypoint's position; `fallback` when the index lies outside the list.
    engine::Vector3 Target(engine::Vector3 fallback) const;

    // A random waypoint, or the one nearest the position (the first of equals); no pause, none visited.
    void Begin(engine::Random& random, engine::Vector3 position);
    // At the waypoint at `now`: true once its pause is over, the visit then counted.
    bool Visit(double now);
    // The visits reached the limit (0: the first visit ends the patrol).
    bool IsDone() const { return _visited >= _inputs.waypointLimit.Value(); }
    // On to the next waypoint (random: another one than the current, when there is another).
    void Next(engine::Random& random);

private:
    Inputs _inputs;
    int _waypointIndex = 0;
    double _waypointReachedTime = -1.0;
    int _visited = 0;
};

}  // namespace game
