/*
 * Turns a surface's authored values into what a bake reads: the settings of one agent type and a
 * yes or no for a collider. The component is on the navigation service's list while enabled, and
 * the service calls TypeSettings and Includes when it bakes. A box given in the object's frame
 * leaves here as a world box.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Collider.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

template <class T>
void Override(T& value, T authored) {
    // Zero, a negative number or NaN keeps the type's value: 0.5 authored over 0.4 gives 0.5,
    // while 0 leaves 0.4.
    if (authored > T{}) value = authored;
}

}  // namespace

void NavMeshSurface::SetTypeValues(const NavAgentTypeSettings& values) {
    _agentRadius = values.radius;
    _agentHeight = values.height;
    _maxClimb = values.maxClimb;
    _maxSlope = values.maxSlope;
    _cellSize = values.cellSize;
    _cellHeight = values.cellHeight;
    _tileSize = values.tileSize;
}

void NavMeshSurface::SetBounds(Vector3 center, Vector3 size) {
    _boundsCenter = center;
    _boundsSize = size;
}

void NavMeshSurface::BuildNavMesh() {
    if (NavigationService* service = _navigation.Get()) service->Rebake();
}

std::optional<NavAgentTypeSettings> NavMeshSurface::TypeSettings() const {
    const int id = NavigationService::AgentTypeId(_agentType);
    if (id < 0) {
        platform::Log::Warning("NavMeshSurface on " + Owner().Path() + ": no agent type \"" + _agentType + "\"");
        return std::nullopt;
    }
    NavAgentTypeSettings settings = NavigationService::AgentTypes()[static_cast<size_t>(id)];
    Override(settings.radius, _agentRadius);
    Override(settings.height, _agentHeight);
    Override(settings.maxClimb, _maxClimb);
    Override(settings.maxSlope, _maxSlope);
    Override(settings.cellSize, _cellSize);
    Override(settings.cellHeight, _cellHeight);
    Override(settings.tileSize, _tileSize);
    // Height is not tested, so a flat box still sets bounds.
    if (_boundsSize.x > 0.0f && _boundsSize.z > 0.0f) {
        // The world box around the local bounds' eight corners.
        const Transform& transform = GetTransform();
        settings.boundsMin = settings.boundsMax = transform.TransformPoint(_boundsCenter - _boundsSize * 0.5f);
        // Each bit of i picks a side on one axis: 5 is binary 101, so +x, -y, +z. Corner 0 is the
        // starting value above. A turned box can have its extremes at any corner, so two opposite
        // ones would not do.
        for (int i = 1; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
            const Vector3 p = transform.TransformPoint(_boundsCenter + Vector3::Scale(corner, _boundsSize));
            settings.boundsMin = Vector3::Min(settings.boundsMin, p);
            settings.boundsMax = Vector3::Max(settings.boundsMax, p);
        }
    }
    return settings;
}

bool NavMeshSurface::Includes(const Collider& collider) const {
    const GameObject& object = collider.Owner();
    // Things that move or carve would leave their footprint in the mesh after they had gone. An
    // agent is looked for on the parents too, an obstacle just on the collider's own object.
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && collider.HasShape() &&
           _layerMask.Contains(object.Layer()) && !collider.AttachedRigidbody() &&
           !object.GetComponentInParent<NavMeshAgent>() && !object.GetComponent<NavMeshObstacle>();
}

void NavMeshSurface::OnEnable() {
    if (NavigationService* service = _navigation.Get()) service->AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    if (NavigationService* service = _navigation.Get()) service->RemoveSurface(*this);
}

BW_REGISTER_TYPE(NavMeshSurface)

}  // namespace engine
