#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"

#include <vector>

namespace engine {

// What every movement task asks of one navigation agent.
namespace navmove {
constexpr float SAMPLE_DISTANCE = 2.0f;

// Applies speed (units per second) and angular speed (degrees per second) and lets it move.
void Begin(NavMeshAgent& agent, float speed, float angularSpeed, bool updateRotation);
// Lets the agent move and heads it for the point; false when the agent refuses it.
bool SetDestination(NavMeshAgent& agent, Vector3 point);
// No path pending and at most arriveDistance left to go.
bool HasArrived(const NavMeshAgent& agent, float arriveDistance);
// Halts the agent when it has a path.
void Stop(NavMeshAgent& agent);
// The navigation mesh has a point within 2 units of this one, on any area.
bool SamplePosition(Vector3 point);
}  // namespace navmove

// The inputs every movement task has: `speed` (10), `angularSpeed` (120), `arriveDistance`
// (0.2), `stopOnTaskEnd` (true), `updateRotation` (true).
class MovementTask : public Action {
public:
    static void Describe(TypeBuilder<MovementTask>& t);

    TaskStatus OnUpdate() override = 0;

protected:
    SharedFloat _speed{10.0f};
    SharedFloat _angularSpeed{120.0f};
    SharedFloat _arriveDistance{0.2f};
    SharedBool _stopOnTaskEnd{true};
    SharedBool _updateRotation{true};
};

// Base of the tasks that walk the owner over the navigation mesh with its NavMeshAgent. A
// derived task calls the operations below from its hooks; without an agent on the owner the
// task fails (logged once) and its update hook is not called.
class NavMovement : public MovementTask {
public:
    static void Describe(TypeBuilder<NavMovement>& t) { t.Base<MovementTask>(); }

    void OnStart() override;
    void OnEnd() override;
    void OnPause(bool paused) override;

protected:
    TaskStatus Tick() override;

    NavMeshAgent* Agent() const { return _agent.Get(); }
    bool SetDestination(Vector3 point);
    bool HasArrived() const;
    void Stop();
    bool SamplePosition(Vector3 point) const { return navmove::SamplePosition(point); }

private:
    Ref<NavMeshAgent> _agent;
};

// The same for a group: the agents of the objects in `agents` (objects without one, or gone,
// are skipped), addressed by their index in the group.
class NavGroupMovement : public MovementTask {
public:
    static void Describe(TypeBuilder<NavGroupMovement>& t);

    void OnStart() override;
    void OnEnd() override;
    void OnPause(bool paused) override;

protected:
    TaskStatus Tick() override;

    size_t AgentCount() const { return _agents.size(); }
    NavMeshAgent* AgentAt(size_t index) const;
    bool SetDestination(size_t index, Vector3 point);
    bool HasArrived(size_t index) const;
    void Stop();
    bool SamplePosition(Vector3 point) const { return navmove::SamplePosition(point); }

    SharedGameObjectList _agentObjects;

private:
    std::vector<Ref<NavMeshAgent>> _agents;
};

}  // namespace engine
