/*
 * Flood-fills a Detour mesh into islands of linked polygons and answers lookups and random picks
 * from the result. Build gives each polygon a global index, tile by tile, then writes each island
 * as one contiguous run of polygons with a running area total beside it. The lookups read those
 * arrays and go back to the mesh through a stored pointer, so the mesh must outlive this object
 * and Build must run again after its tiles change.
 */
#include "engine/nav/internal/NavIslands.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace engine::navinternal {
namespace {

// Off-mesh connections fail the type test, so they neither join two islands nor receive random
// points.
bool Passes(const dtPoly& poly, std::uint16_t includeFlags) {
    return poly.getType() == DT_POLYTYPE_GROUND && (poly.flags & includeFlags) != 0;
}

// Sums a triangle fan around vertex 0. dtTriArea2D gives twice the signed area on the x/z plane,
// so a 2 by 3 rectangle yields 6 + 6 = 12; the factor of two cancels because the areas serve only
// as relative weights. Slope does not add to the weight.
float PolyArea(const dtMeshTile& tile, const dtPoly& poly) {
    float area = 0.0f;
    const float* a = &tile.verts[poly.verts[0] * 3];
    for (int i = 2; i < poly.vertCount; ++i) {
        const float* b = &tile.verts[poly.verts[i - 1] * 3];
        const float* c = &tile.verts[poly.verts[i] * 3];
        area += dtTriArea2D(a, b, c);
    }
    return std::abs(area);
}

}  // namespace

void NavIslands::Build(const dtNavMesh& mesh, std::uint16_t includeFlags) {
    _mesh = &mesh;
    const int maxTiles = mesh.getMaxTiles();
    // One entry more than there are tile slots, so the last one is the polygon total. Empty slots
    // add nothing: counts of 3, 0 and 5 give offsets 0, 3, 3, 8.
    _tileOffset.assign(static_cast<std::size_t>(maxTiles) + 1, 0);
    for (int i = 0; i < maxTiles; ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        const int count = (tile && tile->header) ? tile->header->polyCount : 0;
        _tileOffset[static_cast<std::size_t>(i) + 1] = _tileOffset[static_cast<std::size_t>(i)] + count;
    }
    _islandOf.assign(static_cast<std::size_t>(_tileOffset.back()), -1);
    _islands.clear();
    _polys.clear();
    _cumulativeArea.clear();

    std::vector<dtPolyRef> stack;
    for (int ti = 0; ti < maxTiles; ++ti) {
        const dtMeshTile* tile = mesh.getTile(ti);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int pi = 0; pi < tile->header->polyCount; ++pi) {
            const int global = _tileOffset[static_cast<std::size_t>(ti)] + pi;
            if (_islandOf[static_cast<std::size_t>(global)] >= 0 || !Passes(tile->polys[pi], includeFlags)) continue;
            const int island = static_cast<int>(_islands.size());
            Island range;
            range.begin = static_cast<int>(_polys.size());
            float total = 0.0f;
            // Polygons are labelled when pushed, not when popped, so one with several visited
            // neighbours enters the stack and the area total only once.
            _islandOf[static_cast<std::size_t>(global)] = island;
            stack.assign(1, base | static_cast<dtPolyRef>(pi));
            while (!stack.empty()) {
                const dtPolyRef ref = stack.back();
                stack.pop_back();
                const dtMeshTile* t = nullptr;
                const dtPoly* p = nullptr;
                mesh.getTileAndPolyByRefUnsafe(ref, &t, &p);
                total += PolyArea(*t, *p);
                _polys.push_back(ref);
                // Kept in step with _polys: RandomPoint uses one index for both arrays.
                _cumulativeArea.push_back(total);
                for (unsigned int k = p->firstLink; k != DT_NULL_LINK; k = t->links[k].next) {
                    const dtPolyRef nei = t->links[k].ref;
                    const int ng = GlobalIndex(nei);
                    if (ng < 0 || _islandOf[static_cast<std::size_t>(ng)] >= 0) continue;
                    const dtMeshTile* nt = nullptr;
                    const dtPoly* np = nullptr;
                    mesh.getTileAndPolyByRefUnsafe(nei, &nt, &np);
                    if (!Passes(*np, includeFlags)) continue;
                    _islandOf[static_cast<std::size_t>(ng)] = island;
                    stack.push_back(nei);
                }
            }
            range.end = static_cast<int>(_polys.size());
            _islands.push_back(range);
        }
    }
}

// A reference whose tile was removed or replaced fails the salt check in isValidPolyRef and gives
// -1, as does any call before Build.
int NavIslands::GlobalIndex(dtPolyRef ref) const {
    if (!_mesh || !_mesh->isValidPolyRef(ref)) return -1;
    unsigned int salt = 0, it = 0, ip = 0;
    _mesh->decodePolyId(ref, salt, it, ip);
    if (it + 1 >= _tileOffset.size()) return -1;
    return _tileOffset[it] + static_cast<int>(ip);
}

int NavIslands::IslandOf(dtPolyRef ref) const {
    const int global = GlobalIndex(ref);
    if (global < 0 || global >= static_cast<int>(_islandOf.size())) return -1;
    return _islandOf[static_cast<std::size_t>(global)];
}

bool NavIslands::RandomPoint(int island, float u0, float u1, float u2, dtPolyRef* ref, float* point) const {
    if (island < 0 || island >= static_cast<int>(_islands.size())) return false;
    const Island& range = _islands[static_cast<std::size_t>(island)];
    if (range.end <= range.begin) return false;
    // Areas accumulate from zero at each island's start, so the island's total is its last entry.
    const float total = _cumulativeArea[static_cast<std::size_t>(range.end - 1)];
    // With running totals 2, 6, 12 and u0 = 0.5 the pick is 6, and upper_bound takes the first
    // total above it, the third polygon. At u0 = 1 nothing is above the total, so the iterator
    // steps back to the last polygon.
    const float pick = std::clamp(u0, 0.0f, 1.0f) * total;
    const auto first = _cumulativeArea.begin() + range.begin;
    const auto last = _cumulativeArea.begin() + range.end;
    auto it = std::upper_bound(first, last, pick);
    if (it == last) --it;
    const dtPolyRef chosen = _polys[static_cast<std::size_t>(it - _cumulativeArea.begin())];

    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // No validity check happens here, so the mesh must still hold the tiles that Build walked.
    _mesh->getTileAndPolyByRefUnsafe(chosen, &tile, &poly);
    float verts[3 * DT_VERTS_PER_POLYGON];
    float areas[DT_VERTS_PER_POLYGON];
    for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    dtRandomPointInConvexPoly(verts, poly->vertCount, areas, std::clamp(u1, 0.0f, 1.0f), std::clamp(u2, 0.0f, 1.0f),
                              point);
    *ref = chosen;
    return true;
}

}  // namespace engine::navinternal
