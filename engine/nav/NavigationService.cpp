/*
 * Ties the navigation components of the running game to one NavigationWorld. Components are held
 * in plain pointer lists that own nothing, so each must be removed before it is destroyed. A
 * change of surfaces or areas just sets a flag, and the next scene change bakes once for all of
 * them, from the agent types and colliders the surfaces give. Each frame obstacles and agents feed
 * the world, the world steps, and the agents take the result.
 */
#include "engine/nav/NavigationService.h"

#include "engine/nav/ColliderNavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

// Both bounded: the box around both; otherwise unbounded, since one surface wants everything.
void JoinBounds(NavAgentTypeSettings& into, const NavAgentTypeSettings& other) {
    if (!into.HasBounds() || !other.HasBounds()) {
        into.boundsMin = into.boundsMax = Vector3::Zero();
        return;
    }
    // Boxes spanning x 0 to 10 and 5 to 20 join to 0 to 20; a gap between two boxes falls inside
    // the joined one as well.
    into.boundsMin = Vector3::Min(into.boundsMin, other.boundsMin);
    into.boundsMax = Vector3::Max(into.boundsMax, other.boundsMax);
}

}  // namespace

NavigationService::NavigationService(Runtime& runtime)
    : _runtime(runtime), _world(std::make_unique<NavigationWorld>()) {
    if (const platform::Platform* platform = runtime.Options().platform) {
        _bakeCache.SetFolder(platform->Folder().Root() / "navigation");
    }
    runtime.Scenes().AddChangeListener([this] {
        if (_dirty) Rebake();
    });
}

NavigationService::~NavigationService() = default;

NavigationService* NavigationService::Find() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Service<NavigationService>() : nullptr;
}

int NavigationService::AgentTypeId(std::string_view name) const {
    for (size_t i = 0; i < _agentTypes.size(); ++i) {
        // The id is the position in the list, so replacing the list can change what an id stands
        // for.
        if (_agentTypes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int NavigationService::FindAgentTypeId(std::string_view name) {
    const NavigationService* service = Find();
    return service ? service->AgentTypeId(name) : -1;
}

const NavAreaTable& NavigationService::FindAreas() {
    // Static, so the reference handed out stays valid for callers outside a run.
    static const NavAreaTable builtIn;
    const NavigationService* service = Find();
    return service ? service->Areas() : builtIn;
}

void NavigationService::BeginFrame() {
    // Obstacles go first so that the step carves them where they stand now, before agents plan and
    // move.
    for (NavMeshObstacle* obstacle : _obstacles) obstacle->Follow();
    for (NavMeshAgent* agent : _agents) agent->PullTransform();
    _world->Step(_runtime.GetTime().DeltaTime());
    for (NavMeshAgent* agent : _agents) agent->PushTransform();
}

bool NavigationService::Rebake() {
    // Cleared before the work, so a failed bake is not tried again until a surface or area changes
    // or a caller asks.
    _dirty = false;
    const NavBakeSettings settings = BakeSettings();
    const NavGeometry geometry = CollectGeometry();
    if (settings.agentTypes.empty() || geometry.IsEmpty()) {
        Reset();
        return false;
    }
    return _world->Bake(geometry, settings, &_bakeCache);
}

NavBakeSettings NavigationService::BakeSettings() const {
    NavBakeSettings settings;
    settings.areas = Areas();
    settings.agentTypes.clear();
    for (const NavMeshSurface* surface : _surfaces) {
        const auto type = surface->TypeSettings();
        if (!type) continue;
        const auto same = std::find_if(settings.agentTypes.begin(), settings.agentTypes.end(),
                                       [&](const NavAgentTypeSettings& t) { return t.name == type->name; });
        if (same == settings.agentTypes.end()) {
            settings.agentTypes.push_back(*type);
        } else {
            // The world refuses two types of one name, so a second surface of a type can only
            // change the bounds; the sizes of the first one hold.
            JoinBounds(*same, *type);
        }
    }
    return settings;
}

NavGeometry NavigationService::CollectGeometry() const {
    NavGeometry geometry;
    std::unordered_set<const Collider*> seen;
    for (const NavMeshSurface* surface : _surfaces) {
        for (const Collider* collider : surface->Owner().GetComponentsInChildren<Collider>()) {
            if (seen.insert(collider).second && surface->Includes(*collider)) AddColliderGeometry(*collider, geometry);
        }
    }
    // Volumes go in by the order in which the areas were added, and that order decides overlaps.
    for (const NavMeshArea* area : _areas) {
        if (const auto volume = area->Volume()) geometry.AddAreaVolume(*volume);
    }
    return geometry;
}

void NavigationService::Reset() {
    // A world that was never baked has no mesh to drop, so the live agents and obstacles stay in
    // it with their ids.
    if (!_world->IsBaked()) return;
    _world = std::make_unique<NavigationWorld>();
    // Ids belong to the world that gave them, so agents and obstacles need new ones from the new
    // world.
    for (NavMeshAgent* agent : _agents) agent->Recreate();
    for (NavMeshObstacle* obstacle : _obstacles) obstacle->Recreate();
}

void NavigationService::AddSurface(NavMeshSurface& surface) {
    _surfaces.push_back(&surface);
    _dirty = true;
}

void NavigationService::RemoveSurface(NavMeshSurface& surface) {
    std::erase(_surfaces, &surface);
    _dirty = true;
}

void NavigationService::AddArea(NavMeshArea& area) {
    _areas.push_back(&area);
    _dirty = true;
}

void NavigationService::RemoveArea(NavMeshArea& area) {
    std::erase(_areas, &area);
    _dirty = true;
}

void NavigationService::AddAgent(NavMeshAgent& agent) {
    if (agent._serviceSlot >= 0) return;
    agent._serviceSlot = static_cast<int>(_agents.size());
    _agents.push_back(&agent);
}

// Swapped out rather than erased: a scene of N agents going at once must not cost N squared.
void NavigationService::RemoveAgent(NavMeshAgent& agent) {
    const int slot = agent._serviceSlot;
    if (slot < 0) return;
    // With agents A, B, C, removing A puts C in slot 0, tells C so and drops the last entry. When
    // the agent is itself the last, these lines write it onto itself, which is why its slot
    // becomes -1 only at the end.
    _agents[static_cast<size_t>(slot)] = _agents.back();
    _agents[static_cast<size_t>(slot)]->_serviceSlot = slot;
    _agents.pop_back();
    agent._serviceSlot = -1;
}

void NavigationService::AddObstacle(NavMeshObstacle& obstacle) { _obstacles.push_back(&obstacle); }

void NavigationService::RemoveObstacle(NavMeshObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

}  // namespace engine
