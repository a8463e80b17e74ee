#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavAreaTable.h"

#include <string>
#include <vector>

namespace engine {

// The engine's own walker, which a run has until the project settings list the game's.
inline constexpr const char* NAV_DEFAULT_AGENT_TYPE = "Humanoid";

// How one kind of walker sees the world. Each agent type gets a navigation mesh of its own. The
// defaults are the engine's own walker; the project settings list the game's.
struct NavAgentTypeSettings {
    std::string name = NAV_DEFAULT_AGENT_TYPE;
    float radius = 0.4f;        // units; the mesh keeps this far from walls
    float height = 1.8f;        // units of headroom needed
    float maxClimb = 0.4f;      // units; steps up to this height are walkable
    float maxSlope = 45.0f;     // degrees
    float cellSize = 0.2f;      // units, voxel size on x/z; about radius / 2 keeps corners honest
    float cellHeight = 0.1f;    // units, voxel size on y
    int tileSize = 48;          // cells per tile side; smaller tiles re-carve faster
    float maxEdgeError = 1.3f;  // cells a simplified outline may stray from the voxels
    float snapDistance = 2.0f;  // units a spawn, warp or destination point may lie off the mesh
    // Optional bake region (both zero = the whole geometry); keeps small walkers' fine meshes small.
    Vector3 boundsMin{};
    Vector3 boundsMax{};

    bool HasBounds() const { return boundsMax.x > boundsMin.x && boundsMax.z > boundsMin.z; }
    // The fields a project settings file gives; the bounds stay the surfaces' to set.
    static void Describe(TypeBuilder<NavAgentTypeSettings>& t);
};

struct NavBakeSettings {
    std::vector<NavAgentTypeSettings> agentTypes{NavAgentTypeSettings{}};
    NavAreaTable areas;
    std::string defaultArea = "Walkable";  // what walkable geometry is outside every area volume
    int maxObstacles = 1024;               // carving obstacle pieces each agent type can hold
    int bakeThreads = 0;                   // threads that rasterise tiles; 0 = one per core (at most 8)
};

}  // namespace engine
