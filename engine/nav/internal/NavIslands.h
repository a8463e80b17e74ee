#pragma once

#include <DetourNavMesh.h>

#include <cstdint>
#include <vector>

namespace engine::navinternal {

// Connected groups of polygons that pass a flag filter, with their surface areas, so reachability
// is a lookup and a random reachable point is one weighted pick instead of a search.
class NavIslands {
public:
    void Build(const dtNavMesh& mesh, std::uint16_t includeFlags);

    // The island of a polygon, -1 when the polygon is stale or filtered out.
    int IslandOf(dtPolyRef ref) const;
    // A point spread evenly over an island's surface; u0..u2 in [0, 1).
    bool RandomPoint(int island, float u0, float u1, float u2, dtPolyRef* ref, float* point) const;

private:
    int GlobalIndex(dtPolyRef ref) const;

    struct Island {
        int begin = 0;  // into _polys / _cumulativeArea
        int end = 0;
    };
    const dtNavMesh* _mesh = nullptr;
    std::vector<int> _tileOffset;  // first global poly index per tile slot
    std::vector<int> _islandOf;    // per global poly index
    std::vector<Island> _islands;
    std::vector<dtPolyRef> _polys;  // grouped by island
    std::vector<float> _cumulativeArea;
};

}  // namespace engine::navinternal
