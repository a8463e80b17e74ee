/*
 * Walks a loop of waypoints as a small state machine kept in _index and _pauseUntil. OnStart heads
 * for the nearest waypoint; OnUpdate waits for arrival, then for the pause to end, and then moves
 * on to the next.
 */
#include "game/npc/behaviour/NpcPatrol.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <limits>

namespace game {

void NpcPatrol::Describe(engine::TypeBuilder<NpcPatrol>& t) {
    t.Base<engine::NavMovement>().Field("waypoints", &NpcPatrol::_waypoints).Field("pauseTime", &NpcPatrol::_pauseTime);
}

size_t NpcPatrol::NearestWaypoint() const {
    const engine::Vector3 here = GetTransform().Position();
    size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    const auto& waypoints = _waypoints.Value();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const engine::GameObject* waypoint = waypoints[i].Get();
        if (!waypoint) continue;
        const float distance = (waypoint->GetTransform().Position() - here).SqrMagnitude();
        // The strict comparison keeps the lower index on a tie. An empty list, or one whose
        // waypoints are all gone, gives 0.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

bool NpcPatrol::HeadFor(size_t index) {
    const auto& waypoints = _waypoints.Value();
    // Kept even if the waypoint is gone, so that the next step counts on from here.
    _index = index;
    const engine::GameObject* waypoint = index < waypoints.size() ? waypoints[index].Get() : nullptr;
    return waypoint && SetDestination(waypoint->GetTransform().Position());
}

void NpcPatrol::OnStart() {
    NavMovement::OnStart();
    _pauseUntil = -1.0;
    HeadFor(NearestWaypoint());
}

engine::TaskStatus NpcPatrol::OnUpdate() {
    const size_t count = _waypoints.Value().size();
    if (count == 0) return engine::TaskStatus::Running;
    // A negative value means no pause has begun, so the owner is still walking.
    if (_pauseUntil < 0.0) {
        if (!HasArrived()) return engine::TaskStatus::Running;
        _pauseUntil = Now() + _pauseTime.Value();
    }
    if (Now() < _pauseUntil) return engine::TaskStatus::Running;
    _pauseUntil = -1.0;
    // Wraps round: after index 2 of 3 comes 0. The check for an empty list above also keeps this
    // from dividing by zero.
    HeadFor((_index + 1) % count);
    return engine::TaskStatus::Running;
}

}  // namespace game
