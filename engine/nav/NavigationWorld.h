#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavAreaTable.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavIds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NavBakeCache;

// A point found on the navigation mesh.
struct NavHit {
    Vector3 position;
    float distance = 0.0f;  // units from the query point
    int area = -1;          // area index of the polygon hit
};

enum class NavPathStatus {
    Complete,  // reaches the (snapped) end
    Partial,   // ends at the reachable point nearest the end
    Invalid,   // no path: start or end off the mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;  // start, turning points, end; empty when invalid

    // Units along the corners.
    float Length() const;
};

// Where a straight walk along the mesh surface stopped at an edge.
struct NavRaycastHit {
    Vector3 position;
    Vector3 normal;         // horizontal, pointing away from the edge
    float distance = 0.0f;  // units walked before the edge
};

// How an agent walks; all of it can be changed while it walks. Negative speeds, acceleration and
// stopping distance (and NaN) read as 0; a base offset that is not finite keeps the previous one
// (0 for a new agent).
struct NavAgentParams {
    float speed = 3.5f;             // units per second
    float angularSpeed = 120.0f;    // degrees per second the facing turns towards the velocity
    float acceleration = 8.0f;      // units per second squared, speeding up and braking (0: instant)
    float stoppingDistance = 0.0f;  // units from the end at which the agent has arrived
    float baseOffset = 0.0f;        // units the owner sits above the mesh point
    bool autoBraking = true;        // slow down so as to stop at the end
    std::uint32_t areaMask = NAV_ALL_AREAS;

    bool operator==(const NavAgentParams&) const = default;
};

// An agent as it is created.
struct NavAgentDef {
    std::string type = NAV_DEFAULT_AGENT_TYPE;
    Vector3 position;  // owner position; snapped onto the mesh within the type's snapDistance
    NavAgentParams params;
    float yaw = 0.0f;  // degrees, initial facing about y
};

enum class NavObstacleShape { Box, Cylinder };

// A carving obstacle (a door, a placed bed). Given in world units, not widened: the world adds
// each agent type's radius itself.
struct NavObstacleDef {
    NavObstacleShape shape = NavObstacleShape::Box;
    Vector3 center;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float yRotation = 0.0f;                 // degrees about y, box
    float radius = 0.5f;                    // cylinder
    float height = 1.0f;                    // cylinder, centred on center
    bool enabled = true;
};

struct NavMeshStats {
    int tiles = 0;
    int polygons = 0;
};

// The navigation service below the scene: baked meshes per agent type, queries, agents that walk
// them and carving obstacles. Knows nothing of scene objects; agents and obstacles are reached by
// generational ids. A call with a null id is a quiet no-op (getters return defaults); a stale id
// is its holder's fault, asserts in debug builds and is the same no-op in release. IsValid never
// asserts.
// Single-threaded. Destroying it with agents and obstacles alive is fine.
class NavigationWorld {
public:
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // --- Bake ---------------------------------------------------------------------------------
    // Bakes a tiled mesh per agent type, or takes the tiles from the cache when it holds a bake
    // of the same geometry and settings (and stores a fresh bake in it). On failure logs why,
    // keeps the previous meshes and returns false. Agents are put back onto the new meshes;
    // obstacles carve them again.
    bool Bake(const NavGeometry& geometry, const NavBakeSettings& settings, NavBakeCache* cache = nullptr);
    bool IsBaked() const;
    float LastBakeMilliseconds() const;
    bool HasAgentType(std::string_view agentType) const;
    NavMeshStats MeshStats(std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;

    // --- Areas --------------------------------------------------------------------------------
    const NavAreaTable& Areas() const;
    // The union of the named areas' bits; an unknown name adds nothing.
    template <class... Names>
    std::uint32_t AreaMask(const Names&... names) const {
        return Areas().Mask(names...);
    }
    // Changes an area's path cost for every query and agent; false for an unknown area.
    bool SetAreaCost(std::string_view area, float cost);

    // --- Queries ------------------------------------------------------------------------------
    // The nearest mesh point within maxDistance units (a real sphere) of point.
    std::optional<NavHit> SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask = NAV_ALL_AREAS,
                                         std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;
    // A path between two points, each snapped within the type's snapDistance.
    NavPath FindPath(Vector3 start, Vector3 end, std::uint32_t areaMask = NAV_ALL_AREAS,
                     std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;
    // Walks from start (snapped) towards end along the surface: the edge hit, or nothing when end
    // is in view or start is off the mesh.
    std::optional<NavRaycastHit> Raycast(Vector3 start, Vector3 end, std::uint32_t areaMask = NAV_ALL_AREAS,
                                         std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;
    // True when a walk from a to b exists (both snapped within the type's snapDistance).
    bool IsReachable(Vector3 a, Vector3 b, std::uint32_t areaMask = NAV_ALL_AREAS,
                     std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;
    // A uniformly spread mesh point reachable from `from`; random01 returns numbers in [0, 1).
    std::optional<Vector3> RandomReachablePoint(Vector3 from, const std::function<float()>& random01,
                                                std::uint32_t areaMask = NAV_ALL_AREAS,
                                                std::string_view agentType = NAV_DEFAULT_AGENT_TYPE) const;

    // --- Agents -------------------------------------------------------------------------------
    // Null id for an agent type the baked world lacks. Before the first bake any type is accepted.
    NavAgentId AddAgent(const NavAgentDef& def);
    void RemoveAgent(NavAgentId id);
    bool IsValid(NavAgentId id) const;
    int AgentCount() const;

    // Heads for target snapped onto the mesh; false (old path kept) when nothing is near or the
    // agent is off the mesh or disabled. The path is planned in the next Step, which also starts
    // walking it; PathPending is true until then.
    bool SetDestination(NavAgentId id, Vector3 target);
    Vector3 Destination(NavAgentId id) const;  // the snapped destination plus base offset (owner space)
    void ResetPath(NavAgentId id);
    bool PathPending(NavAgentId id) const;
    bool HasPath(NavAgentId id) const;
    NavPathStatus PathStatus(NavAgentId id) const;
    // Units along the path to its end; 0 without a path, infinity while a path is pending.
    float RemainingDistance(NavAgentId id) const;
    // Nothing pending and either idle (no destination) or within the stopping distance of the
    // path's end (a partial path's end counts: check PathStatus). False when planning failed.
    bool HasArrived(NavAgentId id) const;
    // The corners still ahead, starting at the agent (for drawing and debugging).
    std::vector<Vector3> PathCorners(NavAgentId id) const;

    Vector3 Position(NavAgentId id) const;     // owner position: mesh point plus base offset
    Vector3 Velocity(NavAgentId id) const;     // units per second, as moved in the last step
    Quaternion Rotation(NavAgentId id) const;  // facing, turned towards the velocity
    float Yaw(NavAgentId id) const;            // degrees
    // Teleports onto the mesh point nearest position (within snapDistance); clears the path.
    bool Warp(NavAgentId id, Vector3 position);
    // Moves by offset along the surface, stopping at the mesh edge (the player's joystick walk).
    void Move(NavAgentId id, Vector3 offset);
    bool IsOnNavMesh(NavAgentId id) const;

    void SetEnabled(NavAgentId id, bool enabled);  // disabling drops the path; enabling re-places the agent
    bool IsEnabled(NavAgentId id) const;
    void Stop(NavAgentId id);    // stands still at once, keeping the path
    void Resume(NavAgentId id);  // follows the kept path again
    void SetStopped(NavAgentId id, bool stopped);
    bool IsStopped(NavAgentId id) const;

    // A changed area mask re-plans the current destination. Without an agent Params reads the defaults.
    void SetParams(NavAgentId id, const NavAgentParams& params);
    NavAgentParams Params(NavAgentId id) const;
    std::string_view AgentType(NavAgentId id) const;

    // --- Carving obstacles --------------------------------------------------------------------
    // Changes reach the mesh in the next Step (or UpdateObstacles); paths planned after that avoid them.
    NavObstacleId AddObstacle(const NavObstacleDef& def);
    void SetObstacleEnabled(NavObstacleId id, bool enabled);
    bool IsObstacleEnabled(NavObstacleId id) const;
    void RemoveObstacle(NavObstacleId id);
    bool IsValid(NavObstacleId id) const;
    int ObstacleCount() const;
    // Applies pending obstacle changes to the meshes now; agents whose paths crossed a rebuilt
    // tile re-plan in the next Step.
    void UpdateObstacles();
    bool ObstaclesPending() const;

    // --- Time ---------------------------------------------------------------------------------
    // Applies obstacle changes, plans pending paths and moves every enabled agent by dt seconds.
    void Step(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
