/*
 * Ties a component's transform and settings to an agent that lives in the navigation world under
 * _id. Calls reach that world through World() and do nothing, or give a neutral answer, when there
 * is no service. PullTransform turns a move made by other code into a warp, judged against
 * _writtenPosition; PushTransform writes the agent's place and turn back and renews the written
 * values. Pull has to come before push, or push would overwrite the outside move before it was
 * noticed.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/math/Mathf.h"
#include "engine/nav/NavigationService.h"

#include <cmath>

namespace engine {
namespace {

// Closer than this, a transform still reads as where the agent put it (a parent's rounding).
constexpr float MOVED_BY_CODE = 1e-3f;

}  // namespace

NavigationWorld* NavMeshAgent::World() const {
    NavigationService* service = _navigation.Get();
    return service ? &service->World() : nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavigationWorld* world = World();
    return world && world->SetDestination(_id, target);
}

Vector3 NavMeshAgent::Destination() const {
    const NavigationWorld* world = World();
    return world ? world->Destination(_id) : Vector3::Zero();
}

void NavMeshAgent::ResetPath() {
    if (NavigationWorld* world = World()) world->ResetPath(_id);
}

bool NavMeshAgent::PathPending() const {
    const NavigationWorld* world = World();
    return world && world->PathPending(_id);
}

bool NavMeshAgent::HasPath() const {
    const NavigationWorld* world = World();
    return world && world->HasPath(_id);
}

NavPathStatus NavMeshAgent::PathStatus() const {
    const NavigationWorld* world = World();
    return world ? world->PathStatus(_id) : NavPathStatus::Invalid;
}

float NavMeshAgent::RemainingDistance() const {
    const NavigationWorld* world = World();
    return world ? world->RemainingDistance(_id) : 0.0f;
}

bool NavMeshAgent::IsStopped() const {
    const NavigationWorld* world = World();
    return world && world->IsStopped(_id);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (NavigationWorld* world = World()) world->SetStopped(_id, stopped);
}

Vector3 NavMeshAgent::Velocity() const {
    const NavigationWorld* world = World();
    return world ? world->Velocity(_id) : Vector3::Zero();
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationWorld* world = World();
    if (!world || !world->Warp(_id, position)) return false;
    // With position updates on, this brings the transform and _writtenPosition to the new place
    // together; a failed warp has already returned and leaves both alone.
    PushTransform();
    return true;
}

void NavMeshAgent::Move(Vector3 offset) {
    if (NavigationWorld* world = World()) {
        world->Move(_id, offset);
        PushTransform();
    }
}

bool NavMeshAgent::IsOnNavMesh() const {
    const NavigationWorld* world = World();
    return world && world->IsOnNavMesh(_id);
}

Vector3 NavMeshAgent::NextPosition() const {
    const NavigationWorld* world = World();
    return world && world->IsValid(_id) ? world->Position(_id) : GetTransform().Position();
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    _updatePosition = update;
    // Switched back on, the transform jumps to the agent rather than warping it.
    _writtenPosition = GetTransform().Position();
}

void NavMeshAgent::SetAgentType(std::string agentType) {
    // Naming the same type again stops here, so the agent isn't remade and its path survives.
    if (agentType == _agentType) return;
    _agentType = std::move(agentType);
    if (!IsActiveAndEnabled()) return;
    // OnDisable removes the old agent by its id, so the already changed _agentType doesn't matter
    // to it; OnEnable then builds a Def with the new type.
    OnDisable();
    OnEnable();
}

int NavMeshAgent::AgentTypeId() const { return NavigationService::FindAgentTypeId(_agentType); }

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    _speed = unitsPerSecond;
    PushParams();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = degreesPerSecond;
    PushParams();
}

void NavMeshAgent::SetAcceleration(float unitsPerSecondSquared) {
    _acceleration = unitsPerSecondSquared;
    PushParams();
}

void NavMeshAgent::SetStoppingDistance(float units) {
    _stoppingDistance = units;
    PushParams();
}

void NavMeshAgent::SetBaseOffset(float units) {
    _baseOffset = units;
    PushParams();
}

void NavMeshAgent::SetAutoBraking(bool autoBraking) {
    _autoBraking = autoBraking;
    PushParams();
}

void NavMeshAgent::SetAreaMask(std::uint32_t areaMask) {
    _areaMask = areaMask;
    PushParams();
}

NavAgentParams NavMeshAgent::Params() const {
    // Filled by position: the first five are all floats, so a swapped pair would still compile.
    return {_speed, _angularSpeed, _acceleration, _stoppingDistance, _baseOffset, _autoBraking, _areaMask.bits};
}

void NavMeshAgent::PushParams() {
    if (NavigationWorld* world = World()) world->SetParams(_id, Params());
}

NavAgentDef NavMeshAgent::Def() const {
    NavAgentDef def;
    def.type = _agentType;
    def.position = GetTransform().Position();
    def.params = Params();
    def.yaw = GetTransform().EulerAngles().y;
    return def;
}

void NavMeshAgent::OnEnable() {
    NavigationService* service = _navigation.Get();
    if (!service) return;
    Recreate();
    service->AddAgent(*this);
}

// Off the mesh altogether while disabled: a disabled agent keeps no path, and no id that could
// outlive the world it came from.
void NavMeshAgent::OnDisable() {
    if (NavigationService* service = _navigation.Get()) {
        service->World().RemoveAgent(_id);
        service->RemoveAgent(*this);
    }
    _id = {};
}

void NavMeshAgent::Recreate() {
    NavigationWorld* world = World();
    if (!world) return;
    // Overwrites _id without removing the agent it named, so that agent must be gone first, as
    // OnDisable sees to, or its world replaced.
    _id = world->AddAgent(Def());
    _writtenPosition = GetTransform().Position();
    // Taken from the world, so until the agent turns a push finds no difference and leaves the
    // object's rotation alone.
    _writtenYaw = world->Yaw(_id);
}

void NavMeshAgent::PullTransform() {
    if (!_updatePosition) return;
    const Vector3 position = GetTransform().Position();
    // Both sides are squared to spare a root: a shift of 0.0005 gives 2.5e-7, under 1e-6, and is
    // ignored, while 0.002 gives 4e-6 and warps.
    if ((position - _writtenPosition).SqrMagnitude() > MOVED_BY_CODE * MOVED_BY_CODE) {
        if (NavigationWorld* world = World()) world->Warp(_id, position);
    }
}

void NavMeshAgent::PushTransform() {
    const NavigationWorld* world = World();
    if (!world || !world->IsValid(_id)) return;
    Transform& transform = GetTransform();
    if (_updatePosition) {
        transform.SetPosition(world->Position(_id));
        // Read back from the transform, not copied from the world, so rounding under a parent
        // doesn't look like a move in the next pull.
        _writtenPosition = transform.Position();
    }
    // Only a turn of the agent's own is written, so code may face an idle agent elsewhere.
    const float yaw = world->Yaw(_id);
    // DeltaAngle takes the short way round: from 359 to 1 degrees is a turn of 2, not 358.
    if (_updateRotation && std::fabs(Mathf::DeltaAngle(_writtenYaw, yaw)) > 1e-3f) {
        transform.SetRotation(world->Rotation(_id));
    }
    // Renewed even with rotation updates off, so switching them on doesn't write turns made
    // earlier.
    _writtenYaw = yaw;
}

}  // namespace engine
