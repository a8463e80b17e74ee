/*
 * Holds one navigation mesh per agent type, with the agents that walk on them and the obstacles
 * carved out of them. Bake replaces the meshes and then fits the existing obstacles and agents to
 * the new ones. Setters on agents and obstacles mostly record a wish: carving waits for Step or
 * UpdateObstacles, and path planning waits for Step. Queries snap their points to the mesh of the
 * named type first and come back empty when that fails. Positions given and returned include an
 * agent's base offset, while the stored one lies on the mesh.
 */
#include "engine/nav/NavigationWorld.h"

#include "engine/core/SlotMap.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/internal/NavAgent.h"
#include "engine/nav/internal/NavAgentMotor.h"
#include "engine/nav/internal/NavAreaMapping.h"
#include "engine/nav/internal/NavTypeMesh.h"
#include "platform/log/Log.h"

#include <DetourCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

using navinternal::MAX_PATH_POLYS;
using navinternal::NavAgent;
using navinternal::NavAgentMotor;
using navinternal::NavAreaMapping;
using navinternal::NavTypeMesh;

namespace {

void ToFloats(Vector3 v, float* p) {
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}
Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }
float NonNegative(float v) { return v >= 0.0f ? v : 0.0f; }  // NaN becomes 0 too

// A base offset that is not finite keeps the one the agent had.
NavAgentParams Sanitized(NavAgentParams params, float previousOffset) {
    // Negative values and NaN become 0, so -3 gives a speed of 0; positive infinity passes
    // through.
    params.speed = NonNegative(params.speed);
    params.angularSpeed = NonNegative(params.angularSpeed);
    params.acceleration = NonNegative(params.acceleration);
    params.stoppingDistance = NonNegative(params.stoppingDistance);
    if (!std::isfinite(params.baseOffset)) params.baseOffset = previousOffset;
    return params;
}

// Per agent type, one tile-cache ref per piece of an obstacle.
using ObstacleRefs = std::vector<std::vector<dtObstacleRef>>;

// One obstacle as asked for, with what has been carved for it. An empty list in refs means that
// this type's mesh does not have the obstacle yet, and CarveMissing goes by that alone.
struct Obstacle {
    bool synced = true;  // the tile caches hold what enabled asks for
    NavObstacleDef def;
    ObstacleRefs refs;
};

}  // namespace

// Corners at (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7; a path of no corners or one has length
// 0.
float NavPath::Length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += Vector3::Distance(corners[i - 1], corners[i]);
    return sum;
}

// Agents refer to their mesh by its index in types, and obstacles keep one list of refs per entry,
// so whatever changes types must renew both, as Bake does.
struct NavigationWorld::Impl {
    NavAreaTable areas;
    // The meshes hold a plain pointer to this mapping. It is declared before types so that it is
    // destroyed after them, and it lives on the heap so that its address survives the move at the
    // end of a bake.
    std::unique_ptr<NavAreaMapping> mapping = std::make_unique<NavAreaMapping>();
    std::vector<std::unique_ptr<NavTypeMesh>> types;
    bool baked = false;
    float bakeMilliseconds = 0.0f;

    SlotMap<NavAgent, NavAgentTag> agents;
    SlotMap<Obstacle, NavObstacleTag> obstacles;
    std::vector<ObstacleRefs> removedObstacles;  // carved still, until the next ApplyObstacleChanges
    bool obstaclesDirty = false;

    NavAgentMotor motor;
    // Written by FindPath although that method is const, so two path queries on one world must not
    // run at the same time.
    mutable std::vector<dtPolyRef> pathScratch = std::vector<dtPolyRef>(MAX_PATH_POLYS);

    int TypeIndex(std::string_view name) const {
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (types[i]->Settings().name == name) return static_cast<int>(i);
        }
        return -1;
    }
    const NavTypeMesh* Type(std::string_view name) const {
        const int i = TypeIndex(name);
        return i < 0 ? nullptr : types[static_cast<std::size_t>(i)].get();
    }
    // An index of -1 means no mesh has the agent's type, either before the first bake or because
    // the last bake left the type out.
    NavTypeMesh* TypeOf(const NavAgent& a) const {
        return a.typeIndex < 0 ? nullptr : types[static_cast<std::size_t>(a.typeIndex)].get();
    }

    // A stale id is the caller's mistake: it asserts in debug builds and is a quiet no-op in release.
    NavAgent* Get(NavAgentId id) { return agents.FindChecked(id); }
    const NavAgent* Get(NavAgentId id) const { return agents.FindChecked(id); }

    // An agent ready for a call that touches the mesh: enabled, its refs checked against the mesh.
    NavAgent* Live(NavAgentId id, NavTypeMesh** mesh) {
        NavAgent* a = Get(id);
        if (!a || !a->enabled) return nullptr;
        NavTypeMesh* m = TypeOf(*a);
        if (!m) return nullptr;
        // The mesh may have changed since the last step, and the callers go on to use the polygons
        // the agent holds.
        motor.Refresh(*a, *m);
        *mesh = m;
        return a;
    }

    Obstacle* Get(NavObstacleId id) { return obstacles.FindChecked(id); }
    const Obstacle* Get(NavObstacleId id) const { return obstacles.FindChecked(id); }

    // The filter is worked out from the agent's mask, the area table and the mapping, so it has to
    // be set up again whenever one of these changes.
    void SetupFilter(NavAgent& a) const { mapping->SetupFilter(a.filter, a.params.areaMask, areas); }
    dtQueryFilter MakeFilter(std::uint32_t areaMask) const {
        dtQueryFilter filter;
        mapping->SetupFilter(filter, areaMask, areas);
        return filter;
    }

    bool Snap(const NavTypeMesh& mesh, Vector3 p, float distance, const dtQueryFilter& filter, dtPolyRef* ref,
              float* out) const {
        float in[3];
        ToFloats(p, in);
        return mesh.Nearest(in, distance, filter, ref, out);
    }

    // Brings the tile caches in line with the obstacles; true when some mesh changed.
    bool ApplyObstacleChanges() {
        if (!obstaclesDirty) return false;
        obstaclesDirty = false;
        // The records of removed obstacles are gone already, so these saved refs are the last way
        // to reach their carvings.
        for (ObstacleRefs& refs : removedObstacles) Uncarve(refs);
        removedObstacles.clear();
        for (auto [id, o] : obstacles) {
            if (o.synced) continue;
            o.synced = true;
            // An obstacle added before the first bake has no lists yet; this gives it one for each
            // type.
            o.refs.resize(types.size());
            // A disabled obstacle gives up its carving here, while an enabled one is left for
            // CarveAll to find by its empty refs.
            if (!o.def.enabled) Uncarve(o.refs);
        }
        for (std::size_t t = 0; t < types.size(); ++t) CarveAll(t);
        bool changed = false;
        // Flush stands on the left so that it runs for each type; the other way round, the first
        // change would skip the rest.
        for (auto& type : types) changed = type->Flush() || changed;
        return changed;
    }

    // Carves every enabled obstacle the type's cache lacks. A full cache grows (as many times as
    // the obstacles need, up to Detour's limit) and, its old refs void, takes them all again.
    void CarveAll(std::size_t t) {
        // Each round either carves all it can or stops at a full cache. Growing makes the refs of
        // this type void, so they are cleared and the next round carves from the start. The loop
        // also ends when the cache can grow no more.
        while (!CarveMissing(t) && types[t]->GrowObstacles()) {
            for (auto [id, o] : obstacles) o.refs[t].clear();
        }
    }

    // False when the type's cache ran out of slots on the way.
    bool CarveMissing(std::size_t t) {
        for (auto [id, o] : obstacles) {
            if (!o.def.enabled) continue;
            o.refs.resize(types.size());
            if (!o.refs[t].empty()) continue;
            // Only a full cache stops the pass. An obstacle refused for another reason is passed
            // over, so that it does not hold up those after it.
            if (!types[t]->AddObstacle(o.def, o.refs[t]) && types[t]->IsFull()) return false;
        }
        return true;
    }

    void Uncarve(ObstacleRefs& refs) {
        // The lists can be shorter than types when the obstacle was added before a bake, so both
        // sizes limit the loop.
        for (std::size_t t = 0; t < refs.size() && t < types.size(); ++t) {
            if (!refs[t].empty()) types[t]->RemoveObstacle(refs[t]);
            // Emptied so that a second call does nothing and CarveMissing sees the obstacle as
            // missing when it is enabled again.
            refs[t].clear();
        }
    }

    void RefreshAgents() {
        for (auto [id, a] : agents) {
            if (!a.enabled) continue;
            if (NavTypeMesh* mesh = TypeOf(a)) motor.Refresh(a, *mesh);
        }
    }
};

NavigationWorld::NavigationWorld() : _impl(std::make_unique<Impl>()) {}
NavigationWorld::~NavigationWorld() = default;

// --- Bake -----------------------------------------------------------------------------------------

bool NavigationWorld::Bake(const NavGeometry& geometry, const NavBakeSettings& settings, NavBakeCache* cache) {
    // Meshes and mapping are built in local variables and moved in only when all have succeeded,
    // so a return of false leaves the old world as it was.
    Impl& w = *_impl;
    const auto started = std::chrono::steady_clock::now();
    if (settings.agentTypes.empty()) {
        platform::Log::Error("nav: bake has no agent types");
        return false;
    }
    for (std::size_t i = 0; i < settings.agentTypes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Agents and queries find their mesh by name, so a second mesh of the same name could
            // never be reached.
            if (settings.agentTypes[i].name == settings.agentTypes[j].name) {
                platform::Log::Error("nav: agent type '" + settings.agentTypes[i].name + "' is named twice");
                return false;
            }
        }
    }
    // Comes before the meshes, since each of them takes a pointer to it.
    auto mapping = std::make_unique<NavAreaMapping>();
    mapping->Build(settings.areas, settings.defaultArea, geometry);
    const std::uint64_t key = cache ? NavBakeCache::KeyOf(geometry, settings) : 0;
    NavBakedWorld stored = cache ? cache->Find(key) : NavBakedWorld{};
    // Stored meshes are matched to the types by position, so a set of another size cannot be used
    // at all.
    if (stored.size() != settings.agentTypes.size()) stored.clear();
    bool allStored = !stored.empty();
    std::vector<std::unique_ptr<NavTypeMesh>> built;
    for (std::size_t i = 0; i < settings.agentTypes.size(); ++i) {
        const NavAgentTypeSettings& type = settings.agentTypes[i];
        auto mesh = std::make_unique<NavTypeMesh>(type, mapping.get());
        // Decided for each type: one whose stored name differs or whose data does not load is
        // built from the geometry, while the others still come from the cache.
        const bool loaded = !stored.empty() && stored[i]->name == type.name && mesh->Load(stored[i], settings.maxObstacles);
        if (!loaded && !mesh->Build(geometry, settings.areas, settings.maxObstacles, settings.bakeThreads)) return false;
        allStored = allStored && loaded;
        built.push_back(std::move(mesh));
    }
    // One type built anew is enough to store the whole set again, the loaded ones included.
    if (cache && !allStored) {
        NavBakedWorld baked;
        for (const auto& mesh : built) baked.push_back(mesh->Baked());
        cache->Store(key, baked);
    }
    // Old meshes go before the mapping they point at.
    w.types = std::move(built);
    w.mapping = std::move(mapping);
    w.areas = settings.areas;
    w.baked = true;

    // Every obstacle carves the new caches afresh; removed ones were never in them.
    w.removedObstacles.clear();
    for (auto [id, o] : w.obstacles) {
        // The old refs belonged to caches that are gone, so they are dropped rather than removed
        // one by one.
        o.refs.assign(w.types.size(), {});
        o.synced = false;
        w.obstaclesDirty = true;
    }
    // Carved before the agents are placed, so that none is put on ground an obstacle is about to
    // take away.
    w.ApplyObstacleChanges();

    for (auto [id, a] : w.agents) {
        // The new settings may list the types in another order: a type at index 0 before can be at
        // 1 now, so the index is looked up by name again.
        a.typeIndex = w.TypeIndex(a.type);
        w.SetupFilter(a);
        a.onMesh = false;
        a.velocity = Vector3::Zero();
        NavTypeMesh* mesh = w.TypeOf(a);
        if (!mesh) {
            platform::Log::Warning("nav: no mesh for agent type '" + a.type + "' after the bake");
            continue;
        }
        // Disabled agents wait, since SetEnabled places them when they come back.
        if (a.enabled) w.motor.Place(a, *mesh, a.meshPos);
    }
    w.bakeMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    return true;
}

bool NavigationWorld::IsBaked() const { return _impl->baked; }
float NavigationWorld::LastBakeMilliseconds() const { return _impl->bakeMilliseconds; }
bool NavigationWorld::HasAgentType(std::string_view agentType) const { return _impl->TypeIndex(agentType) >= 0; }

NavMeshStats NavigationWorld::MeshStats(std::string_view agentType) const {
    const NavTypeMesh* mesh = _impl->Type(agentType);
    return mesh ? mesh->Stats() : NavMeshStats{};
}

// --- Areas ----------------------------------------------------------------------------------------

const NavAreaTable& NavigationWorld::Areas() const { return _impl->areas; }

bool NavigationWorld::SetAreaCost(std::string_view area, float cost) {
    // Costs set here last until the next bake, which takes the table from its settings.
    if (!_impl->areas.SetCost(area, cost)) return false;
    // Agents keep a finished filter that contains the costs, so each needs a new one. The point
    // and path queries build theirs on each call and pick the change up without help.
    for (auto [id, a] : _impl->agents) _impl->SetupFilter(a);
    return true;
}

// --- Queries --------------------------------------------------------------------------------------

std::optional<NavHit> NavigationWorld::SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask,
                                                      std::string_view agentType) const {
    const NavTypeMesh* mesh = _impl->Type(agentType);
    if (!mesh) return std::nullopt;
    const dtQueryFilter filter = _impl->MakeFilter(areaMask);
    dtPolyRef ref = 0;
    float p[3];
    if (!_impl->Snap(*mesh, point, maxDistance, filter, &ref, p)) return std::nullopt;
    NavHit hit;
    hit.position = ToVector(p);
    // Measured from the point as given, in all three axes, so a height difference counts as well.
    hit.distance = Vector3::Distance(point, hit.position);
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // If the polygon cannot be looked up, the hit is still returned with its default area.
    if (dtStatusSucceed(mesh->Mesh()->getTileAndPolyByRef(ref, &tile, &poly))) hit.area = poly->getArea();
    return hit;
}

NavPath NavigationWorld::FindPath(Vector3 start, Vector3 end, std::uint32_t areaMask,
                                  std::string_view agentType) const {
    NavPath result;
    const NavTypeMesh* mesh = _impl->Type(agentType);
    if (!mesh) return result;
    const dtQueryFilter filter = _impl->MakeFilter(areaMask);
    // Both ends may lie this far off the mesh; beyond it the path comes back with no corners.
    const float snap = mesh->Settings().snapDistance;
    dtPolyRef startRef = 0, endRef = 0;
    float s[3], e[3];
    if (!_impl->Snap(*mesh, start, snap, filter, &startRef, s) || !_impl->Snap(*mesh, end, snap, filter, &endRef, e)) {
        return result;
    }
    std::vector<dtPolyRef>& path = _impl->pathScratch;
    int count = 0;
    const dtStatus status =
        mesh->Query()->findPath(startRef, endRef, s, e, &filter, path.data(), &count, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || count == 0) return result;
    // Detour returns the way to the polygon nearest the goal when the goal cannot be reached, so a
    // last polygon other than the goal's marks a partial path.
    if (path[static_cast<std::size_t>(count - 1)] != endRef) {
        float closest[3];
        if (dtStatusSucceed(
                mesh->Query()->closestPointOnPoly(path[static_cast<std::size_t>(count - 1)], e, closest, nullptr))) {
            // The end moves onto the last polygon reached; otherwise the corners would run on to a
            // goal outside the corridor.
            dtVcopy(e, closest);
        }
        result.status = NavPathStatus::Partial;
    } else {
        result.status = NavPathStatus::Complete;
    }
    _impl->motor.StraightPath(*mesh, s, e, path.data(), count, &result.corners);
    // A corridor that gives no corners is of no use to a caller, so the status set above is taken
    // back.
    if (result.corners.empty()) result.status = NavPathStatus::Invalid;
    return result;
}

std::optional<NavRaycastHit> NavigationWorld::Raycast(Vector3 start, Vector3 end, std::uint32_t areaMask,
                                                      std::string_view agentType) const {
    const NavTypeMesh* mesh = _impl->Type(agentType);
    if (!mesh) return std::nullopt;
    const dtQueryFilter filter = _impl->MakeFilter(areaMask);
    dtPolyRef startRef = 0;
    float s[3], e[3];
    // No value means either that the start is off the mesh or that nothing stands in the way, so a
    // caller that must tell them apart has to check the start itself.
    if (!_impl->Snap(*mesh, start, mesh->Settings().snapDistance, filter, &startRef, s)) return std::nullopt;
    // The end is not snapped, since a ray may well aim at a point beyond the mesh.
    ToFloats(end, e);
    dtRaycastHit hit{};
    // Detour reports t as a fraction of the ray and gives a huge value when no wall was met, so 1
    // or more counts as a clear way.
    if (dtStatusFailed(mesh->Query()->raycast(startRef, s, e, &filter, 0, &hit)) || hit.t >= 1.0f) return std::nullopt;
    NavRaycastHit out;
    // With a start at x 0, an end at x 10 and t 0.25, the hit is at x 2.5.
    out.position = ToVector(s) + (end - ToVector(s)) * hit.t;
    out.normal = ToVector(hit.hitNormal);
    out.distance = Vector3::Distance(ToVector(s), out.position);
    // The hit lies on the edge; give it the height of the surface there.
    float h = out.position.y;
    float p[3];
    ToFloats(out.position, p);
    dtPolyRef last = startRef;
    if (hit.pathCount > 0 && hit.path) last = hit.path[hit.pathCount - 1];
    if (dtStatusSucceed(mesh->Query()->getPolyHeight(last, p, &h))) out.position.y = h;
    return out;
}

bool NavigationWorld::IsReachable(Vector3 a, Vector3 b, std::uint32_t areaMask, std::string_view agentType) const {
    const NavTypeMesh* mesh = _impl->Type(agentType);
    if (!mesh) return false;
    const dtQueryFilter filter = _impl->MakeFilter(areaMask);
    const float snap = mesh->Settings().snapDistance;
    dtPolyRef ra = 0, rb = 0;
    float pa[3], pb[3];
    if (!_impl->Snap(*mesh, a, snap, filter, &ra, pa) || !_impl->Snap(*mesh, b, snap, filter, &rb, pb)) return false;
    // Compares connected regions instead of searching for a path. The regions depend on which
    // areas the mask lets in, not on what they cost.
    const navinternal::NavIslands& islands = mesh->Islands(filter.getIncludeFlags());
    const int ia = islands.IslandOf(ra);
    // The test for 0 or more is needed because two polygons without an island would otherwise
    // compare as equal.
    return ia >= 0 && ia == islands.IslandOf(rb);
}

std::optional<Vector3> NavigationWorld::RandomReachablePoint(Vector3 from, const std::function<float()>& random01,
                                                             std::uint32_t areaMask, std::string_view agentType) const {
    const NavTypeMesh* mesh = _impl->Type(agentType);
    if (!mesh || !random01) return std::nullopt;
    const dtQueryFilter filter = _impl->MakeFilter(areaMask);
    dtPolyRef ref = 0;
    float p[3];
    if (!_impl->Snap(*mesh, from, mesh->Settings().snapDistance, filter, &ref, p)) return std::nullopt;
    const navinternal::NavIslands& islands = mesh->Islands(filter.getIncludeFlags());
    // Three separate declarations fix the order of the draws, so a seeded generator gives the same
    // point again. None is drawn when the start is off the mesh.
    const float u0 = random01(), u1 = random01(), u2 = random01();
    dtPolyRef picked = 0;
    float point[3];
    if (!islands.RandomPoint(islands.IslandOf(ref), u0, u1, u2, &picked, point)) return std::nullopt;
    return ToVector(point);
}

// --- Agents ---------------------------------------------------------------------------------------

NavAgentId NavigationWorld::AddAgent(const NavAgentDef& def) {
    Impl& w = *_impl;
    const int typeIndex = w.TypeIndex(def.type);
    // Before the first bake any type is accepted with index -1, and the bake finds its mesh. Once
    // baked, an unknown type gets an empty id instead of an agent that could not move.
    if (w.baked && typeIndex < 0) {
        platform::Log::Warning("nav: no agent type '" + def.type + "' in the baked world");
        return {};
    }
    const NavAgentId id = w.agents.Emplace();
    NavAgent& a = *w.agents.Find(id);
    a.type = def.type;
    a.typeIndex = typeIndex;
    a.params = Sanitized(def.params, 0.0f);
    // A yaw of 450 is stored as 90; NaN or infinity becomes 0.
    a.yaw = Mathf::Repeat(std::isfinite(def.yaw) ? def.yaw : 0.0f, 360.0f);
    // The stored position is the point on the ground: an agent at y 3 with a base offset of 1 is
    // kept at y 2, and Position adds the 1 back.
    a.meshPos = def.position - Vector3::Up() * a.params.baseOffset;
    w.SetupFilter(a);
    // The result is not looked at: an agent too far from the mesh still gets its id, and
    // IsOnNavMesh tells the difference.
    if (NavTypeMesh* mesh = w.TypeOf(a)) w.motor.Place(a, *mesh, a.meshPos);
    return id;
}

void NavigationWorld::RemoveAgent(NavAgentId id) {
    if (_impl->Get(id)) _impl->agents.Erase(id);
}

// Asks Contains rather than Get, so a stale id is answered with false and does not assert.
bool NavigationWorld::IsValid(NavAgentId id) const { return _impl->agents.Contains(id); }
int NavigationWorld::AgentCount() const { return static_cast<int>(_impl->agents.Size()); }

bool NavigationWorld::SetDestination(NavAgentId id, Vector3 target) {
    NavTypeMesh* mesh = nullptr;
    NavAgent* a = _impl->Live(id, &mesh);
    if (!a || !a->onMesh) return false;
    dtPolyRef ref = 0;
    float p[3];
    // A target too far from the mesh is refused before anything is written, so the agent keeps the
    // destination it had.
    if (!_impl->Snap(*mesh, target, mesh->Settings().snapDistance, a->filter, &ref, p)) return false;
    a->hasDestination = true;
    a->requested = target;
    a->destination = ToVector(p);
    // Only marks the work; the next Step plans the path and moves the agent along it in the same
    // call.
    a->pathPending = true;
    return true;
}

Vector3 NavigationWorld::Destination(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    if (!a) return {};
    // This is the snapped point, lifted by the base offset so that it compares directly with
    // Position. Without a destination it is the agent's own place.
    return a->hasDestination ? a->destination + Vector3::Up() * a->params.baseOffset : Position(id);
}

void NavigationWorld::ResetPath(NavAgentId id) {
    NavAgent* a = _impl->Get(id);
    if (!a) return;
    a->hasDestination = false;
    a->pathPending = false;
    a->hasPath = false;
    a->pathStatus = NavPathStatus::Invalid;
    a->cornerCount = 0;
    a->remainingKnown = false;
    // Shortens the corridor to the polygon under the agent, so it forgets the route but still
    // knows where on the mesh it stands.
    if (a->corridor && a->onMesh) a->corridor->reset(a->corridor->getFirstPoly(), a->corridor->getPos());
}

bool NavigationWorld::PathPending(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a && a->pathPending;
}

bool NavigationWorld::HasPath(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a && a->hasPath;
}

NavPathStatus NavigationWorld::PathStatus(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? a->pathStatus : NavPathStatus::Invalid;
}

float NavigationWorld::RemainingDistance(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    if (!a) return 0.0f;
    const NavTypeMesh* mesh = _impl->TypeOf(*a);
    // Infinity while a path is pending, so that a caller testing for a small distance does not
    // take waiting for arrival.
    if (!mesh) return a->pathPending ? std::numeric_limits<float>::infinity() : 0.0f;
    if (a->meshVersion != mesh->Version() && a->hasPath) {
        // The mesh changed under the path; the next step re-plans it.
        return std::numeric_limits<float>::infinity();
    }
    return _impl->motor.RemainingDistance(*a, *mesh);
}

bool NavigationWorld::HasArrived(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    // The order matters: a pending plan is tested first, because until it is made the path fields
    // still describe the earlier one.
    if (!a || a->pathPending) return false;
    if (!a->hasDestination) return true;  // idle: nowhere to go
    if (!a->hasPath) return false;        // the plan failed: PathStatus says Invalid
    // The small margin absorbs rounding: with a stopping distance of 0, having 0.0008 left counts
    // as arrived. An infinite distance fails the test, so a path awaiting a new plan is not an
    // arrival.
    return RemainingDistance(id) <= a->params.stoppingDistance + 1e-3f;
}

std::vector<Vector3> NavigationWorld::PathCorners(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    if (!a) return {};
    const NavTypeMesh* mesh = _impl->TypeOf(*a);
    // After a mesh change the agent's polygons may no longer exist, so there are no corners to
    // give until a refresh has checked them.
    if (!mesh || a->meshVersion != mesh->Version()) return {};
    return _impl->motor.Corners(*a, *mesh);
}

Vector3 NavigationWorld::Position(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? a->meshPos + Vector3::Up() * a->params.baseOffset : Vector3{};
}

Vector3 NavigationWorld::Velocity(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? a->velocity : Vector3{};
}

Quaternion NavigationWorld::Rotation(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? Quaternion::Euler(0.0f, a->yaw, 0.0f) : Quaternion::Identity();
}

float NavigationWorld::Yaw(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? a->yaw : 0.0f;
}

bool NavigationWorld::Warp(NavAgentId id, Vector3 position) {
    NavTypeMesh* mesh = nullptr;
    NavAgent* a = _impl->Live(id, &mesh);
    if (!a) return false;
    const bool hadDestination = a->hasDestination;
    a->hasDestination = false;  // a teleport starts afresh
    if (!_impl->motor.Place(*a, *mesh, position - Vector3::Up() * a->params.baseOffset)) {
        // A warp that finds no mesh nearby is refused, and the agent keeps the destination it was
        // heading for.
        a->hasDestination = hadDestination;
        return false;
    }
    // The old destination is dropped, so a plan still waiting for it must go too, or the next Step
    // would make it.
    a->pathPending = false;
    a->pathStatus = NavPathStatus::Invalid;
    a->velocity = Vector3::Zero();
    return true;
}

void NavigationWorld::Move(NavAgentId id, Vector3 offset) {
    NavTypeMesh* mesh = nullptr;
    NavAgent* a = _impl->Live(id, &mesh);
    // A NaN or infinite horizontal offset is dropped here, since it would stay in the agent's
    // position for good.
    if (!a || !std::isfinite(offset.x) || !std::isfinite(offset.z)) return;
    _impl->motor.MoveBy(*a, *mesh, offset);
}

bool NavigationWorld::IsOnNavMesh(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    // Disabling leaves onMesh as it was, so enabled has to be asked as well.
    return a && a->enabled && a->onMesh;
}

void NavigationWorld::SetEnabled(NavAgentId id, bool enabled) {
    NavAgent* a = _impl->Get(id);
    // Setting the state it already has returns early, so enabling an enabled agent does not cost
    // it its destination.
    if (!a || a->enabled == enabled) return;
    a->enabled = enabled;
    a->velocity = Vector3::Zero();
    // Both directions clear the route, so a caller has to set the destination again after
    // enabling.
    a->hasDestination = false;
    a->pathPending = false;
    a->hasPath = false;
    a->pathStatus = NavPathStatus::Invalid;
    a->cornerCount = 0;
    a->remainingKnown = false;
    if (enabled) {
        NavTypeMesh* mesh = _impl->TypeOf(*a);
        // Bakes and refreshes pass over disabled agents, so the polygon it last stood on may be
        // gone; it is placed anew from its stored position.
        a->onMesh = false;
        if (mesh) _impl->motor.Place(*a, *mesh, a->meshPos);
    }
}

bool NavigationWorld::IsEnabled(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a && a->enabled;
}

void NavigationWorld::Stop(NavAgentId id) { SetStopped(id, true); }
void NavigationWorld::Resume(NavAgentId id) { SetStopped(id, false); }

void NavigationWorld::SetStopped(NavAgentId id, bool stopped) {
    NavAgent* a = _impl->Get(id);
    if (!a) return;
    // Destination and path are left alone, so Resume carries on along the same route.
    a->stopped = stopped;
    if (stopped) a->velocity = Vector3::Zero();
}

bool NavigationWorld::IsStopped(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a && a->stopped;
}

void NavigationWorld::SetParams(NavAgentId id, const NavAgentParams& params) {
    NavAgent* a = _impl->Get(id);
    if (!a) return;
    // Has to be read before the next line overwrites the old mask.
    const bool newMask = a->params.areaMask != params.areaMask;
    a->params = Sanitized(params, a->params.baseOffset);
    // A new speed or stopping distance needs no new plan; only a new mask can make the current
    // path cross ground the agent may not use.
    if (!newMask) return;
    _impl->SetupFilter(*a);
    a->meshVersion = 0;  // re-check the agent's polygons against the new filter
    if (a->hasDestination) a->pathPending = true;
}

NavAgentParams NavigationWorld::Params(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    return a ? a->params : NavAgentParams{};
}

std::string_view NavigationWorld::AgentType(NavAgentId id) const {
    const NavAgent* a = _impl->Get(id);
    // The view points at the agent's own string, so it must not be kept after the agent is
    // removed.
    return a ? std::string_view(a->type) : std::string_view();
}

// --- Obstacles ------------------------------------------------------------------------------------

NavObstacleId NavigationWorld::AddObstacle(const NavObstacleDef& def) {
    Impl& w = *_impl;
    const NavObstacleId id = w.obstacles.Emplace();
    Obstacle& o = *w.obstacles.Find(id);
    o.def = def;
    o.refs.assign(w.types.size(), {});
    // A disabled obstacle already matches the caches, which hold nothing of it, so it starts as
    // synced and causes no update.
    o.synced = !def.enabled;
    w.obstaclesDirty |= def.enabled;
    return id;
}

void NavigationWorld::SetObstacleEnabled(NavObstacleId id, bool enabled) {
    Obstacle* o = _impl->Get(id);
    if (!o || o->def.enabled == enabled) return;
    o->def.enabled = enabled;
    // Turning an obstacle off and on again between two updates costs nothing: its refs are still
    // there, so CarveMissing passes over it.
    o->synced = false;
    _impl->obstaclesDirty = true;
}

bool NavigationWorld::IsObstacleEnabled(NavObstacleId id) const {
    const Obstacle* o = _impl->Get(id);
    return o && o->def.enabled;
}

void NavigationWorld::RemoveObstacle(NavObstacleId id) {
    Obstacle* o = _impl->Get(id);
    if (!o) return;
    // The carving stays until the next update applies the change, like any other.
    _impl->removedObstacles.push_back(std::move(o->refs));
    // Erasing destroys the record, so the refs had to be moved out first; without them the hole
    // would stay in the mesh.
    _impl->obstacles.Erase(id);
    _impl->obstaclesDirty = true;
}

bool NavigationWorld::IsValid(NavObstacleId id) const { return _impl->obstacles.Contains(id); }
int NavigationWorld::ObstacleCount() const { return static_cast<int>(_impl->obstacles.Size()); }
void NavigationWorld::UpdateObstacles() {
    // Lets a caller see the carved mesh in queries without waiting for a step. No Step follows to
    // check the agents, so they are refreshed here when a mesh changed.
    if (_impl->ApplyObstacleChanges()) _impl->RefreshAgents();
}
bool NavigationWorld::ObstaclesPending() const { return _impl->obstaclesDirty; }

// --- Time -----------------------------------------------------------------------------------------

void NavigationWorld::Step(float dt) {
    Impl& w = *_impl;
    // Written as a negated comparison so that NaN is caught along with negative times. With a time
    // of 0 the step still carves and plans.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    // The result can be ignored, since each enabled agent with a mesh is refreshed in the loop
    // below.
    w.ApplyObstacleChanges();
    for (auto [id, a] : w.agents) {
        if (!a.enabled) continue;
        NavTypeMesh* mesh = w.TypeOf(a);
        if (!mesh) continue;
        // Refresh, plan, advance is a fixed order: a plan starts from the polygon the agent stands
        // on, which must belong to the current mesh, and the move then follows the new path.
        w.motor.Refresh(a, *mesh);
        if (a.pathPending) w.motor.Plan(a, *mesh);
        w.motor.Advance(a, *mesh, dt);
    }
}

}  // namespace engine
