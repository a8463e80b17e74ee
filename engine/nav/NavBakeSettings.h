#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavAreaTable.h"

#include <string>
#include <vector>

namespace engine {

// How one kind of walker sees the world. Each agent type gets a navigation mesh of its own.
struct NavAgentTypeSettings {
    std::string name = "Humanoid";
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

    static NavAgentTypeSettings Humanoid() { return {}; }
    // Fine cells make a big world slow to bake: give it the habitat's bounds.
    static NavAgentTypeSettings Hamster() {
        NavAgentTypeSettings s;
        s.name = "Hamster";
        s.radius = 0.06f;
        s.height = 0.12f;
        s.maxClimb = 0.03f;
        s.maxSlope = 50.0f;
        s.cellSize = 0.03f;
        s.cellHeight = 0.015f;
        s.tileSize = 64;
        s.snapDistance = 0.3f;
        return s;
    }
    bool HasBounds() const { return boundsMax.x > boundsMin.x && boundsMax.z > boundsMin.z; }
};

struct NavBakeSettings {
    std::vector<NavAgentTypeSettings> agentTypes{NavAgentTypeSettings::Humanoid()};
    NavAreaTable areas;
    std::string defaultArea = "Walkable";  // what walkable geometry is outside every area volume
    int maxObstacles = 1024;               // carving obstacle pieces each agent type can hold
    int bakeThreads = 0;                   // threads that rasterise tiles; 0 = one per core (at most 8)
};

}  // namespace engine
