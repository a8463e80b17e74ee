/*
 * Drives one navigation agent, or a group of them, on behalf of movement tasks. The free functions
 * hold the agent logic, and both task bases forward to them after checking that the agent is
 * there. OnStart looks up the agents and applies the settings, so it has to run before Tick, which
 * fails the task when there is none and otherwise lets the normal update go on.
 */
#include "engine/bt/tasks/NavMovement.h"

#include "engine/nav/NavMesh.h"

namespace engine {

namespace navmove {

void Begin(NavMeshAgent& agent, float speed, float angularSpeed, bool updateRotation) {
    agent.SetSpeed(speed);
    agent.SetAngularSpeed(angularSpeed);
    agent.SetUpdateRotation(updateRotation);
    agent.SetStopped(false);
}

bool SetDestination(NavMeshAgent& agent, Vector3 point) {
    agent.SetStopped(false);
    return agent.SetDestination(point);
}

bool HasArrived(const NavMeshAgent& agent, float arriveDistance) {
    // A pending path means not arrived, whatever distance is reported. The limit itself counts:
    // with an arriveDistance of 0.2, exactly 0.2 left is an arrival.
    return !agent.PathPending() && agent.RemainingDistance() <= arriveDistance;
}

void Stop(NavMeshAgent& agent) {
    if (agent.HasPath()) agent.SetStopped(true);
}

bool SamplePosition(Vector3 point) { return NavMesh::SamplePosition(point, SAMPLE_DISTANCE).has_value(); }

}  // namespace navmove

void MovementTask::Describe(TypeBuilder<MovementTask>& t) {
    t.Field("speed", &MovementTask::_speed)
        .Field("angularSpeed", &MovementTask::_angularSpeed)
        .Field("arriveDistance", &MovementTask::_arriveDistance)
        .Field("stopOnTaskEnd", &MovementTask::_stopOnTaskEnd)
        .Field("updateRotation", &MovementTask::_updateRotation);
}

TaskStatus NavMovement::Tick() {
    // Asked on each tick rather than only at the start, so derived update hooks are not entered
    // once the reference is empty.
    if (!Agent()) return FailOnce("the owner has no NavMeshAgent");
    return Action::Tick();
}

void NavMovement::OnStart() {
    _agent = GetComponent<NavMeshAgent>();
    if (NavMeshAgent* agent = Agent()) navmove::Begin(*agent, _speed.Value(), _angularSpeed.Value(), _updateRotation.Value());
}

void NavMovement::OnEnd() {
    if (_stopOnTaskEnd.Value()) Stop();
}

void NavMovement::OnPause(bool paused) {
    if (NavMeshAgent* agent = Agent()) agent->SetStopped(paused);
}

bool NavMovement::SetDestination(Vector3 point) {
    NavMeshAgent* agent = Agent();
    return agent && navmove::SetDestination(*agent, point);
}

bool NavMovement::HasArrived() const {
    const NavMeshAgent* agent = Agent();
    return agent && navmove::HasArrived(*agent, _arriveDistance.Value());
}

void NavMovement::Stop() {
    if (NavMeshAgent* agent = Agent()) navmove::Stop(*agent);
}

void NavGroupMovement::Describe(TypeBuilder<NavGroupMovement>& t) {
    t.Base<MovementTask>().Field("agents", &NavGroupMovement::_agentObjects);
}

TaskStatus NavGroupMovement::Tick() {
    // Looks only at the size of the list. An agent lost after the start keeps its slot, so the
    // others keep their indices.
    if (_agents.empty()) return FailOnce("no object of the group has a NavMeshAgent");
    return Action::Tick();
}

void NavGroupMovement::OnStart() {
    // The same task object can start again, and without this the agents of the earlier run would
    // be listed twice.
    _agents.clear();
    for (const Ref<GameObject>& object : _agentObjects.Value()) {
        NavMeshAgent* agent = object ? object->GetComponent<NavMeshAgent>() : nullptr;
        // Skipped objects take no slot, so an index counts agents and not entries of the input
        // list: if the second of three objects has no agent, the third gets index 1.
        if (!agent) continue;
        navmove::Begin(*agent, _speed.Value(), _angularSpeed.Value(), _updateRotation.Value());
        _agents.emplace_back(agent);
    }
}

void NavGroupMovement::OnEnd() {
    if (_stopOnTaskEnd.Value()) Stop();
}

void NavGroupMovement::OnPause(bool paused) {
    for (const Ref<NavMeshAgent>& agent : _agents) {
        if (agent) agent->SetStopped(paused);
    }
}

NavMeshAgent* NavGroupMovement::AgentAt(size_t index) const {
    // Null covers both an index past the end and an empty reference; callers turn it into false.
    return index < _agents.size() ? _agents[index].Get() : nullptr;
}

bool NavGroupMovement::SetDestination(size_t index, Vector3 point) {
    NavMeshAgent* agent = AgentAt(index);
    return agent && navmove::SetDestination(*agent, point);
}

bool NavGroupMovement::HasArrived(size_t index) const {
    const NavMeshAgent* agent = AgentAt(index);
    return agent && navmove::HasArrived(*agent, _arriveDistance.Value());
}

void NavGroupMovement::Stop() {
    for (const Ref<NavMeshAgent>& agent : _agents) {
        if (agent) navmove::Stop(*agent.Get());
    }
}

}  // namespace engine
