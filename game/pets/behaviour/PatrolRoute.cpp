/*
 * Keeps the state of a walk along waypoints without moving anything itself. Begin picks the first
 * waypoint, Visit times the pause and counts, and Next moves the index and clears the pause. The
 * inputs are held by reference and read on each call, so they must outlive the route, and a change
 * to them takes effect during a walk.
 */
#include "game/pets/behaviour/PatrolRoute.h"

#include "engine/math/Random.h"
#include "engine/object/Transform.h"

#include <limits>

namespace game {

engine::Vector3 PatrolRoute::Target(engine::Vector3 fallback) const {
    const auto& waypoints = _inputs.waypoints.Value();
    // The list can change after the index was chosen, so the index is checked on each call.
    if (_waypointIndex < 0 || static_cast<size_t>(_waypointIndex) >= waypoints.size()) return fallback;
    const engine::GameObject* waypoint = waypoints[static_cast<size_t>(_waypointIndex)].Get();
    return waypoint ? waypoint->GetTransform().Position() : fallback;
}

void PatrolRoute::Begin(engine::Random& random, engine::Vector3 position) {
    const auto& waypoints = _inputs.waypoints.Value();
    _waypointReachedTime = -1.0;
    _visited = 0;
    _waypointIndex = 0;
    if (waypoints.empty()) return;
    if (_inputs.randomPatrol.Value()) {
        _waypointIndex = random.Range(0, static_cast<int>(waypoints.size()));
        return;
    }
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const engine::GameObject* waypoint = waypoints[i].Get();
        if (!waypoint) continue;
        const float distance = engine::Vector3::Distance(waypoint->GetTransform().Position(), position);
        if (distance < best) {
            best = distance;
            _waypointIndex = static_cast<int>(i);
        }
    }
}

bool PatrolRoute::Visit(double now) {
    // The first call sets the stamp: with a pause of 3, a first call at 10 returns false until 13.
    // Once it returns true, Next must follow, or a further call would count the same visit again.
    if (_waypointReachedTime < 0.0) _waypointReachedTime = now;
    if (now - _waypointReachedTime < _inputs.waypointPauseDuration.Value()) return false;
    ++_visited;
    return true;
}

void PatrolRoute::Next(engine::Random& random) {
    const int count = static_cast<int>(_inputs.waypoints.Value().size());
    _waypointReachedTime = -1.0;
    // This also protects the random branch, whose loop could not end with only one index to draw.
    if (count <= 1) {
        _waypointIndex = 0;
    } else if (_inputs.randomPatrol.Value()) {
        const int current = _waypointIndex;
        while (_waypointIndex == current) _waypointIndex = random.Range(0, count);
    } else {
        // Wraps round at the end: with 4 waypoints, index 3 is followed by 0.
        _waypointIndex = (_waypointIndex + 1) % count;
    }
}

}  // namespace game
