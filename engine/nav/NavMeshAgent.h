#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavAreaMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsGroupOwner.h"
#include "engine/runtime/CachedService.h"

#include <string>

namespace engine {

class NavigationService;

// Walks its object over the navigation mesh. Every frame, before physics, the agent moves and its
// position (and facing, while it turns) is written to the transform; a transform moved by code
// warps the agent there. Switching the component off takes the agent off the mesh (its path is
// dropped); on again, it starts where the transform is. Its object's colliders, and those below, move as one group.
class NavMeshAgent : public Component, public PhysicsGroupOwner {
public:
    // Heads for the mesh point nearest target; false when nothing walkable is near it or the
    // agent is off the mesh. The path is planned at the start of the next frame.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const;
    void ResetPath();
    bool PathPending() const;
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    // Units along the path to its end; 0 without a path, infinity while one is pending.
    float RemainingDistance() const;
    bool IsStopped() const;
    void SetStopped(bool stopped);
    Vector3 Velocity() const;  // units per second
    // Teleports onto the mesh point nearest position and drops the path; false when none is near.
    bool Warp(Vector3 position);
    // Moves by offset along the mesh surface, stopping at its edge; the transform follows at once.
    void Move(Vector3 offset);
    bool IsOnNavMesh() const;
    // Where the agent is on the mesh, whatever UpdatePosition says.
    Vector3 NextPosition() const;

    // Off: the agent moves but leaves the transform's position (or rotation) alone.
    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool update);
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    const std::string& AgentTypeName() const { return _agentType; }
    // Moves the agent onto the mesh of another agent type (a hamster into its cage's own mesh);
    // a live agent is made again where it stands.
    void SetAgentType(std::string agentType);
    // The agent type's id (NavMesh::GetAgentTypeId), -1 for a type the game does not know.
    int AgentTypeId() const;
    float Speed() const { return _speed; }
    void SetSpeed(float unitsPerSecond);
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float unitsPerSecondSquared);
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float units);
    float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float units);  // how far the object sits above the mesh
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool autoBraking);
    std::uint32_t AreaMask() const { return _areaMask.bits; }
    void SetAreaMask(std::uint32_t areaMask);

    void Awake() override { ClaimGroup(Owner()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseGroup(Owner()); }

    static void Describe(TypeBuilder<NavMeshAgent>& t) {
        t.Field("_agentType", &NavMeshAgent::_agentType).OneOf("agent type", &NavMesh::IsAgentType)
            .Field("_speed", &NavMeshAgent::_speed).Min(0)
            .Field("_angularSpeed", &NavMeshAgent::_angularSpeed).Min(0)
            .Field("_acceleration", &NavMeshAgent::_acceleration).Min(0)
            .Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance).Min(0)
            .Field("_baseOffset", &NavMeshAgent::_baseOffset)
            .Field("_areaMask", &NavMeshAgent::_areaMask)
            .Field("_autoBraking", &NavMeshAgent::_autoBraking)
            .Field("_updatePosition", &NavMeshAgent::_updatePosition)
            .Field("_updateRotation", &NavMeshAgent::_updateRotation);
    }

private:
    friend class NavigationService;

    NavigationWorld* World() const;
    NavAgentParams Params() const;
    // Hands the fields to the agent after one of them changed.
    void PushParams();
    NavAgentDef Def() const;
    // Puts a new agent into the current world where the transform is.
    void Recreate();
    // A transform moved by code since the last write warps the agent.
    void PullTransform();
    void PushTransform();

    std::string _agentType = NAV_DEFAULT_AGENT_TYPE;
    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _baseOffset = 0.0f;
    NavAreaMask _areaMask;
    bool _autoBraking = true;
    bool _updatePosition = true;
    bool _updateRotation = true;

    NavAgentId _id;
    Vector3 _writtenPosition;
    float _writtenYaw = 0.0f;
    int _serviceSlot = -1;  // index in the service's list of enabled agents

    CachedService<NavigationService> _navigation;
};

}  // namespace engine
