/*
 * Moves several agents along one shared route. The route object keeps the waypoint index, the
 * pause and the visit count, while this task sends the agents and decides when they have all
 * arrived. Begin has to come before the first SendAll, and Next before each later one, because the
 * target is read from the route's current index.
 */
#include "game/pets/behaviour/PatrolGroup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "game/pets/behaviour/SharedVariables.h"

#include <limits>

namespace game {

void PatrolGroup::Describe(engine::TypeBuilder<PatrolGroup>& t) {
    t.Base<engine::NavGroupMovement>()
        .Field("randomPatrol", &PatrolGroup::_randomPatrol)
        .Field("waypointPauseDuration", &PatrolGroup::_waypointPauseDuration)
        .Field("waypoints", &PatrolGroup::_waypoints)
        .Field("waypointLimit", &PatrolGroup::_waypointLimit);
}

void PatrolGroup::OnStart() {
    NavGroupMovement::OnStart();
    _route.Begin(GetRandom(), GetTransform().Position());
    SendAll();
}

void PatrolGroup::SendAll() {
    const engine::Vector3 target = _route.Target(GetTransform().Position());
    for (size_t i = 0; i < AgentCount(); ++i) SetDestination(i, target);
}

bool PatrolGroup::GroupHasArrived() const {
    for (size_t i = 0; i < AgentCount(); ++i) {
        const engine::NavMeshAgent* agent = AgentAt(i);
        if (!agent) continue;
        // A path still being worked out has no usable remaining distance, so it counts as
        // infinitely far and the group is not taken for arrived too early.
        const float left = agent->PathPending() ? std::numeric_limits<float>::infinity() : agent->RemainingDistance();
        if (left > _arriveDistance.Value()) return false;
    }
    return true;
}

engine::TaskStatus PatrolGroup::OnUpdate() {
    if (_route.IsEmpty()) return engine::TaskStatus::Failure;
    // The order matters: Visit starts the pause on its first call, so it may run only once the
    // group is there.
    if (!GroupHasArrived() || !_route.Visit(Now())) return engine::TaskStatus::Running;
    if (_route.IsDone()) return engine::TaskStatus::Success;
    _route.Next(GetRandom());
    SendAll();
    return engine::TaskStatus::Running;
}

// A group spreads out round its waypoint, so its reset asks for less precision than one agent.
void PatrolGroup::OnReset() { ResetTo(_arriveDistance, 1.0f); }

}  // namespace game
