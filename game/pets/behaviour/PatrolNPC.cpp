/*
 * Moves one agent along a route whose state lives in the route object. Each update first looks for
 * an agent that is stuck, then waits for arrival and the end of the pause, and then either
 * finishes or goes on to the next waypoint.
 */
#include "game/pets/behaviour/PatrolNPC.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace game {

void PatrolNPC::Describe(engine::TypeBuilder<PatrolNPC>& t) {
    t.Base<engine::NavMovement>()
        .Field("randomPatrol", &PatrolNPC::_randomPatrol)
        .Field("waypointPauseDuration", &PatrolNPC::_waypointPauseDuration)
        .Field("waypoints", &PatrolNPC::_waypoints)
        .Field("waypointLimit", &PatrolNPC::_waypointLimit)
        .Field("checkDistanceDelay", &PatrolNPC::_checkDistanceDelay)
        .Field("inactiveDistanceThreshold", &PatrolNPC::_inactiveDistanceThreshold);
}

void PatrolNPC::OnStart() {
    NavMovement::OnStart();
    _route.Begin(GetRandom(), GetTransform().Position());
    SetDestination(_route.Target(GetTransform().Position()));
}

void PatrolNPC::GoToNext() {
    // Next comes first because Target reads the index it sets; it also clears the pause.
    _route.Next(GetRandom());
    SetDestination(_route.Target(GetTransform().Position()));
}

void PatrolNPC::CheckStuck() {
    _currentCheckDistanceTime += DeltaTime();
    if (_currentCheckDistanceTime <= _checkDistanceDelay.Value()) return;
    _currentCheckDistanceTime = 0.0f;
    const engine::Vector3 here = GetTransform().Position();
    // This compares the positions at both ends of the interval, not the path walked between them.
    // A waypoint given up here is not counted as visited, so it does not bring the limit nearer.
    if (engine::Vector3::Distance(here, _lastPosition) < _inactiveDistanceThreshold.Value()) GoToNext();
    _lastPosition = here;
}

engine::TaskStatus PatrolNPC::OnUpdate() {
    if (_route.IsEmpty()) return engine::TaskStatus::Failure;
    // A delay of zero, the default, turns the check off.
    if (_checkDistanceDelay.Value() > 0.0f) CheckStuck();
    if (!HasArrived()) return engine::TaskStatus::Running;
    if (!_route.Visit(Now())) return engine::TaskStatus::Running;
    if (_route.IsDone()) return engine::TaskStatus::Success;
    GoToNext();
    return engine::TaskStatus::Running;
}

}  // namespace game
