#pragma once

#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/runtime/RuntimeService.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshArea;
class NavMeshObstacle;
class NavMeshSurface;
class Runtime;

// Owns the running game's navigation world. The mesh is baked from the live NavMeshSurface
// components (the colliders below each) and NavMeshArea volumes whenever a scene load or unload
// changed them, before the load's callback runs; with no surface left the world starts empty.
// Each frame, before physics, obstacles follow their objects, agents move by the frame's time and
// their transforms take the agents' poses.
class NavigationService final : public RuntimeService {
public:
    explicit NavigationService(Runtime& runtime);
    ~NavigationService() override;

    // The running game's service, or null outside a runtime.
    static NavigationService* Find();

    NavigationWorld& World() { return *_world; }
    const NavigationWorld& World() const { return *_world; }

    void BeginFrame() override;
    // Bakes every live surface now; false (and an empty world) when there is nothing to bake.
    bool Rebake();

    // The agent types the run knows, by id: the engine's default walker until the project
    // settings give the list.
    std::span<const NavAgentTypeSettings> AgentTypes() const { return _agentTypes; }
    // The id of an agent type, or -1 for a name the run does not know.
    int AgentTypeId(std::string_view name) const;
    // The run's navigation areas: the engine's own three until the project settings add more.
    const NavAreaTable& Areas() const { return _areaTable; }
    void SetAgentTypes(std::vector<NavAgentTypeSettings> types) { _agentTypes = std::move(types); }
    void SetAreas(NavAreaTable areas) { _areaTable = std::move(areas); }
    // The running game's agent type id of a name (-1 outside a run), and its areas (the engine's
    // own outside a run).
    static int FindAgentTypeId(std::string_view name);
    static const NavAreaTable& FindAreas();

    // --- For the components -----------------------------------------------------------------
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddArea(NavMeshArea& area);
    void RemoveArea(NavMeshArea& area);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

private:
    NavBakeSettings BakeSettings() const;
    NavGeometry CollectGeometry() const;
    // Starts over with an empty world, putting every live agent and obstacle into it again.
    void Reset();

    Runtime& _runtime;
    std::unique_ptr<NavigationWorld> _world;
    std::vector<NavAgentTypeSettings> _agentTypes{NavAgentTypeSettings{}};
    NavAreaTable _areaTable;
    // Bakes of the scenes seen, in memory and in the data folder, so a return to one is quick.
    NavBakeCache _bakeCache;
    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshArea*> _areas;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
    bool _dirty = false;  // surfaces or areas changed since the last bake
};

}  // namespace engine
