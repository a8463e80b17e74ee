#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavAreaTable.h"
#include "engine/nav/NavigationWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine::navinternal {

inline constexpr int MAX_PATH_POLYS = 512;
// findCorners counts the agent's own position among its corners before pruning it: 4 leaves 3 ahead.
inline constexpr int MAX_CORNERS = 4;

// One agent slot. The corridor (Detour's path of polygons plus the agent's position on the mesh)
// is the truth about where the agent is; meshPos mirrors it, or holds the last known point when
// the agent is off the mesh.
struct NavAgent {
    std::string type;
    int typeIndex = -1;
    NavAgentParams params;  // sanitized
    dtQueryFilter filter;

    bool enabled = true;
    bool stopped = false;
    bool onMesh = false;
    std::uint32_t meshVersion = 0;
    std::unique_ptr<dtPathCorridor> corridor;
    Vector3 meshPos;
    Vector3 velocity;
    float yaw = 0.0f;

    bool hasDestination = false;
    Vector3 requested;    // as asked, resnapped when planning (the mesh may have changed)
    Vector3 destination;  // snapped
    bool pathPending = false;
    bool hasPath = false;
    bool pathTruncated = false;  // Detour ran out of room: re-plan when near the end
    NavPathStatus pathStatus = NavPathStatus::Invalid;

    float corners[MAX_CORNERS * 3]{};
    unsigned char cornerFlags[MAX_CORNERS]{};
    dtPolyRef cornerPolys[MAX_CORNERS]{};
    int cornerCount = 0;
    bool cornersDirty = true;
    // What the corners were found from: while the corridor starts the same, they still hold.
    dtPolyRef cornersFirstPoly = 0;
    int cornersPathCount = 0;
    float cornersTail = 0.0f;  // units from the first corner through the last
    float remaining = 0.0f;    // valid when remainingKnown: the end is among the corners
    bool remainingKnown = false;
    float optimizeTimer = 0.0f;
};

}  // namespace engine::navinternal
