#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/CachedService.h"

#include <optional>
#include <string>

namespace engine {

class NavigationService;

class Collider;

// Names what the navigation mesh is baked from: the solid, enabled colliders on this object and
// below it whose layer is in the mask, leaving out whatever moves (rigid bodies, agents, carving
// obstacles). Each surface bakes one agent type; a setting left at 0 keeps that type's default.
// Scenes bake their surfaces when they finish loading; code that builds a world calls BuildNavMesh.
class NavMeshSurface : public Component {
public:
    const std::string& AgentType() const { return _agentType; }
    void SetAgentType(std::string agentType) { _agentType = std::move(agentType); }
    LayerMask Layers() const { return _layerMask; }
    void SetLayers(LayerMask layers) { _layerMask = layers; }
    // Takes every size, slope and cell value of a type's settings (not its name or bounds).
    void SetTypeValues(const NavAgentTypeSettings& values);
    // A box in this object's frame the bake keeps to; a zero size bakes everything.
    void SetBounds(Vector3 center, Vector3 size);

    // Bakes every live surface now.
    void BuildNavMesh();
    // The agent type as this surface bakes it; null (and logged) for a type the game lacks.
    std::optional<NavAgentTypeSettings> TypeSettings() const;
    // Whether a collider below the surface belongs to the walkable world.
    bool Includes(const Collider& collider) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshSurface>& t) {
        t.Field("_agentType", &NavMeshSurface::_agentType)
            .Field("_layerMask", &NavMeshSurface::_layerMask)
            .Field("_agentRadius", &NavMeshSurface::_agentRadius)
            .Field("_agentHeight", &NavMeshSurface::_agentHeight)
            .Field("_maxClimb", &NavMeshSurface::_maxClimb)
            .Field("_maxSlope", &NavMeshSurface::_maxSlope)
            .Field("_cellSize", &NavMeshSurface::_cellSize)
            .Field("_cellHeight", &NavMeshSurface::_cellHeight)
            .Field("_tileSize", &NavMeshSurface::_tileSize)
            .Field("_boundsCenter", &NavMeshSurface::_boundsCenter)
            .Field("_boundsSize", &NavMeshSurface::_boundsSize)
            .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    }

private:
    std::string _agentType = "Humanoid";
    LayerMask _layerMask = LayerMask::Everything();
    float _agentRadius = 0.0f;   // units
    float _agentHeight = 0.0f;   // units
    float _maxClimb = 0.0f;      // units
    float _maxSlope = 0.0f;      // degrees
    float _cellSize = 0.0f;      // units
    float _cellHeight = 0.0f;    // units
    int _tileSize = 0;           // cells
    Vector3 _boundsCenter;       // local; a zero size bakes everything the surface holds
    Vector3 _boundsSize;

    CachedService<NavigationService> _navigation;
};

}  // namespace engine
