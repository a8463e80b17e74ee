/*
 * Turns world triangles into compressed tile-cache layers for one agent type. Bake derives the
 * voxel grid from the settings, marks triangles by slope, converts boxes and volumes to prisms,
 * sorts the triangles into tiles and voxelises the tiles on several threads. The workers share one
 * read-only input and each tile fills its own blob list, so an atomic tile counter and a failure
 * flag are enough to coordinate them. The lists are then joined in tile order into the caller's
 * list, which owns the compressed data from there on.
 */
#include "engine/nav/internal/NavTileBaker.h"

#include "engine/math/Quaternion.h"
#include "engine/nav/internal/NavAreaMapping.h"
#include "engine/nav/internal/TileCacheSupport.h"
#include "platform/log/Log.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <system_error>
#include <thread>

namespace engine::navinternal {
namespace {

constexpr int MAX_BAKE_THREADS = 8;

// A volume projected to the x/z plane as Recast's convex-area marker wants it.
struct VolumePrism {
    std::vector<float> verts;  // x, y, z per hull point
    float hmin = 0.0f;
    float hmax = 0.0f;
    unsigned char code = 0;
};

// Positive when o, a, b turn from the first axis towards the second, zero when they lie on one
// line. The hull drops points on zero as well, so its edges carry no extra collinear points.
float Cross2(const float* o, const float* a, const float* b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Andrew's monotone chain over (x, z) pairs.
std::vector<float> ConvexHullXZ(std::vector<std::array<float, 2>> pts) {
    std::sort(pts.begin(), pts.end());
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    // A box with no extent along one axis can project to fewer than three distinct points. Points
    // that all lie on one line get past this test but leave a two-point hull, which callers reject
    // by its size.
    if (pts.size() < 3) return {};
    std::vector<std::array<float, 2>> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2].data(), hull[k - 1].data(), pts[i].data()) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The way back starts from the point before the last, which is already in the hull. The bound
    // t keeps this pass from popping points of the first chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2].data(), hull[k - 1].data(), pts[i - 1].data()) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The second chain ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    std::vector<float> out;
    for (const auto& p : hull) out.insert(out.end(), {p[0], 0.0f, p[1]});
    return out;
}

// The prism spans the box's full height range over its whole footprint, so a tilted box marks more
// space than it fills.
VolumePrism BoxPrism(Vector3 center, Vector3 halfExtents, Quaternion rotation, unsigned char code) {
    VolumePrism prism;
    prism.code = code;
    prism.hmin = FLT_MAX;
    prism.hmax = -FLT_MAX;
    std::vector<std::array<float, 2>> pts;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sign on each axis: i = 5 is the corner at +x, -y, +z.
        const Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z};
        const Vector3 p = center + rotation * local;
        pts.push_back({p.x, p.z});
        prism.hmin = std::min(prism.hmin, p.y);
        prism.hmax = std::max(prism.hmax, p.y);
    }
    prism.verts = ConvexHullXZ(std::move(pts));
    return prism;
}

std::vector<VolumePrism> PrepareVolumes(const NavGeometry& geometry, const NavAreaTable& table) {
    std::vector<VolumePrism> prisms;
    for (const NavAreaVolume& v : geometry.Volumes()) {
        const int area = table.IndexOf(v.area);
        if (area < 0) {
            platform::Log::Warning("nav: area volume names unknown area '" + v.area + "'; ignored");
            continue;
        }
        // Area 3 is painted as code 4, which AreaFromRecastCode turns back into 3. Not-walkable
        // volumes use the null code, so MarkPrisms can apply them in a separate pass.
        const unsigned char code =
            area == NavAreaTable::NOT_WALKABLE ? NavAreaMapping::RECAST_NULL : NavAreaMapping::RecastCode(area);
        VolumePrism prism = BoxPrism(v.center, v.halfExtents, v.rotation, code);
        // Nine floats are three hull points, the least that encloses any area.
        if (prism.verts.size() >= 9) prisms.push_back(std::move(prism));
    }
    return prisms;
}

// The insides of upright solid boxes: from a voxel below the bottom (the floor a box stands on
// shares its voxel) to two voxels under the top, so the top surface stays walkable.
std::vector<VolumePrism> PrepareSolidInteriors(const NavGeometry& geometry, float cellHeight) {
    std::vector<VolumePrism> prisms;
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        // up.y is the cosine of the tilt, so the cutoff is about 0.8 degrees. Turning a box around
        // the vertical axis does not affect it.
        const Vector3 up = box.rotation * Vector3::Up();
        if (up.y < 0.9999f) continue;  // a tilted box's top is slanted; leave it to the surfaces
        VolumePrism prism = BoxPrism(box.center, box.halfExtents, box.rotation, NavAreaMapping::RECAST_NULL);
        prism.hmin -= cellHeight;
        prism.hmax -= 2.0f * cellHeight;
        // With 0.2 cells, a box from 0 to 2 is cut from -0.2 to 1.6. A box no taller than one cell
        // height has no range left and is skipped.
        if (prism.verts.size() >= 9 && prism.hmax > prism.hmin) prisms.push_back(std::move(prism));
    }
    return prisms;
}

// Owns the Recast scratch objects of one tile build.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcHeightfieldLayerSet* lset = nullptr;
    // Covers each early return in RasterizeTile. Members still null are fine, since Recast's free
    // functions accept null.
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeHeightfieldLayerSet(lset);
    }
};

// What every tile of one bake reads.
struct TileInput {
    // Holds references and raw pointers only, so what it points to must outlive the worker
    // threads.
    const NavTileGrid& cfg;
    const float* verts;
    int nverts;
    const int* tris;
    const std::vector<unsigned char>& triAreas;
    const std::vector<VolumePrism>& volumes;
    const std::vector<VolumePrism>& interiors;
};

// Paints either the null prisms or the named ones, so the caller can put erosion between the two.
// Recast skips spans that are already null, so a named area cannot reopen space that was cut;
// where named volumes overlap, the later one wins.
void MarkPrisms(rcContext& ctx, const std::vector<VolumePrism>& prisms, bool nullOnes, rcCompactHeightfield& chf) {
    for (const VolumePrism& v : prisms) {
        if ((v.code == NavAreaMapping::RECAST_NULL) != nullOnes) continue;
        rcMarkConvexPolyArea(&ctx, v.verts.data(), static_cast<int>(v.verts.size() / 3), v.hmin, v.hmax, v.code, chf);
    }
}

// Voxelises one tile (with its border) and stores its layers for the tile cache. The layers go
// to `out` even on failure so that the caller frees them.
bool RasterizeTile(const TileInput& in, int tx, int tz, const std::vector<int>& bucket, rcContext& ctx,
                   dtTileCacheCompressor& compressor, std::vector<int>& tileTris, std::vector<unsigned char>& tileAreas,
                   NavLayerBlobs& out) {
    const NavTileGrid& cfg = in.cfg;
    const float borderWorld = static_cast<float>(cfg.border) * cfg.cs;
    // A 48-cell tile with a border of 5 is voxelised as 58 by 58 cells. The border lets erosion
    // and the filters see geometry beyond the tile edge, so neighbouring tiles agree along their
    // seam.
    const int side = cfg.tileSize + 2 * cfg.border;
    // The vertical range is that of the whole bake, so heights in every tile count from the same
    // base.
    float tbmin[3] = {cfg.bmin[0] + static_cast<float>(tx) * cfg.tileWorld - borderWorld, cfg.bmin[1],
                      cfg.bmin[2] + static_cast<float>(tz) * cfg.tileWorld - borderWorld};
    float tbmax[3] = {cfg.bmin[0] + static_cast<float>(tx + 1) * cfg.tileWorld + borderWorld, cfg.bmax[1],
                      cfg.bmin[2] + static_cast<float>(tz + 1) * cfg.tileWorld + borderWorld};
    TileScratch rc;
    rc.solid = rcAllocHeightfield();
    if (!rc.solid || !rcCreateHeightfield(&ctx, *rc.solid, side, side, tbmin, tbmax, cfg.cs, cfg.ch)) return false;
    // The buffers belong to the worker and are reused from tile to tile, so they are cleared here
    // while keeping their capacity.
    tileTris.clear();
    tileAreas.clear();
    for (const int t : bucket) {
        tileTris.insert(tileTris.end(), {in.tris[t * 3], in.tris[t * 3 + 1], in.tris[t * 3 + 2]});
        tileAreas.push_back(in.triAreas[static_cast<std::size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&ctx, in.verts, in.nverts, tileTris.data(), tileAreas.data(),
                              static_cast<int>(tileAreas.size()), *rc.solid, cfg.walkableClimb)) {
        return false;
    }
    // This filter can make spans walkable again and would undo ledge filtering, so it has to run
    // before rcFilterLedgeSpans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *rc.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *rc.solid);

    rc.chf = rcAllocCompactHeightfield();
    if (!rc.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid, *rc.chf)) {
        return false;
    }
    rcFreeHeightField(rc.solid);
    // Freed early to lower peak memory while layers are built; the pointer is reset so that the
    // destructor does not free it twice.
    rc.solid = nullptr;
    // Solid insides and "Not Walkable" volumes cut before erosion, so agents keep their radius
    // from them too; named areas are painted after it.
    MarkPrisms(ctx, in.interiors, true, *rc.chf);
    MarkPrisms(ctx, in.volumes, true, *rc.chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *rc.chf)) return false;
    MarkPrisms(ctx, in.volumes, false, *rc.chf);

    rc.lset = rcAllocHeightfieldLayerSet();
    // Passing the border here trims it off, so each layer is tileSize cells wide.
    if (!rc.lset || !rcBuildHeightfieldLayers(&ctx, *rc.chf, cfg.border, cfg.walkableHeight, *rc.lset)) return false;
    for (int i = 0; i < rc.lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = rc.lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour calls the second tile axis y; here it is the row along z.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // Width and height fit a byte because MakeGrid keeps the tile size plus both borders
        // within 255 cells.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        NavLayerBlob blob;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &blob.data, &blob.size))) {
            return false;
        }
        // From here the list owns the compressed bytes, even if a later layer of this tile fails.
        out.Add(blob);
    }
    return true;
}

bool MakeGrid(const NavAgentTypeSettings& s, const NavGeometry& geometry, NavTileGrid& cfg, std::string& error) {
    // The comparisons are written as negated passes so that NaN, which fails every comparison, is
    // rejected too.
    if (!(s.radius >= 0.0f) || !(s.height > 0.0f) || !(s.maxClimb >= 0.0f) || !(s.cellSize > 0.0f) ||
        !(s.cellHeight > 0.0f) || !(s.maxSlope > 0.0f && s.maxSlope < 90.0f)) {
        error = "settings out of range (radius, height, climb, cell sizes, slope)";
        return false;
    }
    if (geometry.IsEmpty()) {
        error = "no geometry to bake";
        return false;
    }
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.slope = s.maxSlope;
    // Rounding goes against the agent: height and radius up, climb down. With 0.25 cells, a height
    // of 1.8 becomes 8 cells, a climb of 0.4 becomes 1 and a radius of 0.6 becomes 3. The small
    // bias on the radius stops a ratio a hair above a whole number from costing an extra cell.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.height / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.radius / s.cellSize - 1e-4f));
    // The erosion radius plus three spare cells. A radius of 2 gives a border of 5, which limits
    // tiles to 245 cells.
    cfg.border = cfg.walkableRadius + 3;
    cfg.tileSize = std::clamp(s.tileSize, 16, 255 - 2 * cfg.border);  // layers are at most 255 cells wide
    if (cfg.tileSize < 16) {
        error = "radius is too large for its cell size";
        return false;
    }
    Vector3 bmin = geometry.BoundsMin();
    Vector3 bmax = geometry.BoundsMax();
    // Bounds only crop x and z, and only ever shrink the area; the vertical range still comes from
    // the geometry.
    if (s.HasBounds()) {
        bmin.x = std::max(bmin.x, s.boundsMin.x);
        bmin.z = std::max(bmin.z, s.boundsMin.z);
        bmax.x = std::min(bmax.x, s.boundsMax.x);
        bmax.z = std::min(bmax.z, s.boundsMax.z);
        if (bmax.x <= bmin.x || bmax.z <= bmin.z) {
            error = "bake bounds miss the geometry";
            return false;
        }
    }
    // Half a voxel below the cell-height grid, so floors on the grid land mid-voxel: robust to
    // rounding, and the mesh process's half-voxel shift puts them back exactly.
    bmin.y = std::floor(bmin.y / s.cellHeight) * s.cellHeight - 0.5f * s.cellHeight;
    bmax.y += s.cellHeight;  // room above the highest surface for its top voxel
    cfg.bmin[0] = bmin.x;
    cfg.bmin[1] = bmin.y;
    cfg.bmin[2] = bmin.z;
    cfg.bmax[0] = bmax.x;
    cfg.bmax[1] = bmax.y;
    cfg.bmax[2] = bmax.z;
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    // Rounds up so a partly filled last tile is still counted: 100 cells in tiles of 48 make 3. A
    // grid that rounds to zero cells still gets one tile.
    cfg.tilesX = std::max(1, (gridW + cfg.tileSize - 1) / cfg.tileSize);
    cfg.tilesZ = std::max(1, (gridH + cfg.tileSize - 1) / cfg.tileSize);
    cfg.tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    return true;
}

// The triangles each tile (with its border) must rasterise, by bounds overlap.
std::vector<std::vector<int>> BucketTriangles(const NavTileGrid& cfg, const NavGeometry& geometry) {
    const float* verts = geometry.Vertices().data();
    const int* tris = geometry.Indices().data();
    const float borderWorld = static_cast<float>(cfg.border) * cfg.cs;
    std::vector<std::vector<int>> buckets(static_cast<std::size_t>(cfg.tilesX * cfg.tilesZ));
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        float lo[2] = {FLT_MAX, FLT_MAX}, hi[2] = {-FLT_MAX, -FLT_MAX};
        for (int k = 0; k < 3; ++k) {
            const float* v = &verts[tris[t * 3 + k] * 3];
            lo[0] = std::min(lo[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[0] = std::max(hi[0], v[0]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // The triangle is widened by the border, so one lying wholly in tile 1 can also reach tile
        // 0: with 12-unit tiles and a 1.5 border, x from 12.5 to 13 covers tiles 0 to 1. floor
        // matters for triangles outside cropped bounds, since truncation would pull -0.3 into tile
        // 0.
        const int tx0 = static_cast<int>(std::floor((lo[0] - borderWorld - cfg.bmin[0]) / cfg.tileWorld));
        const int tx1 = static_cast<int>(std::floor((hi[0] + borderWorld - cfg.bmin[0]) / cfg.tileWorld));
        const int tz0 = static_cast<int>(std::floor((lo[1] - borderWorld - cfg.bmin[2]) / cfg.tileWorld));
        const int tz1 = static_cast<int>(std::floor((hi[1] + borderWorld - cfg.bmin[2]) / cfg.tileWorld));
        for (int tz = std::max(tz0, 0); tz <= std::min(tz1, cfg.tilesZ - 1); ++tz) {
            for (int tx = std::max(tx0, 0); tx <= std::min(tx1, cfg.tilesX - 1); ++tx) {
                // Row-major by z; the worker in RasterizeTiles undoes this with i % tilesX and i /
                // tilesX, so both must change together.
                buckets[static_cast<std::size_t>(tx + tz * cfg.tilesX)].push_back(t);
            }
        }
    }
    return buckets;
}

// Tiles rasterise independently, so they spread over a few threads; their layers are gathered in
// tile order, which keeps the bake the same whatever the thread count.
bool RasterizeTiles(const TileInput& input, const std::vector<std::vector<int>>& buckets, int threadCount,
                    dtTileCacheCompressor& compressor, NavLayerBlobs& layers) {
    const NavTileGrid& cfg = input.cfg;
    const int tileCount = cfg.tilesX * cfg.tilesZ;
    // One list per tile, sized up front, so workers write to separate elements without a lock. The
    // compressor is shared, though, and must cope with simultaneous calls.
    std::vector<NavLayerBlobs> perTile(static_cast<std::size_t>(tileCount));
    std::atomic<int> nextTile{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        RecastLogContext ctx;
        std::vector<int> scratchTris;
        std::vector<unsigned char> scratchAreas;
        // Each increment claims one tile for one worker. After a failure the others finish the
        // tile they are on and then stop.
        for (int i = nextTile++; i < tileCount && !failed; i = nextTile++) {
            const std::vector<int>& bucket = buckets[static_cast<std::size_t>(i)];
            // A tile no triangle reaches adds no layers and is not an error.
            if (bucket.empty()) continue;
            if (!RasterizeTile(input, i % cfg.tilesX, i / cfg.tilesX, bucket, ctx, compressor, scratchTris,
                               scratchAreas, perTile[static_cast<std::size_t>(i)])) {
                failed = true;
            }
        }
    };
    const int wanted = threadCount > 0 ? threadCount : static_cast<int>(std::thread::hardware_concurrency());
    // A count of zero or less means the hardware's, which may itself be reported as 0 and is then
    // raised to 1. Small bakes get one thread per four tiles: 20 tiles use at most 5, and 3 tiles
    // use 1.
    const int threads = std::clamp(wanted, 1, std::min(MAX_BAKE_THREADS, std::max(1, tileCount / 4)));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread runs the worker as well.
    for (int t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the running ones (and this one) share the tiles
        }
    }
    worker();
    for (std::thread& t : pool) t.join();
    // Joined on failure too, so the caller can free everything through one list.
    for (NavLayerBlobs& tile : perTile) layers.Append(tile);
    return !failed;
}

}  // namespace

void NavLayerBlobs::Append(NavLayerBlobs& other) {
    _items.insert(_items.end(), other._items.begin(), other._items.end());
    // Only the pointers moved, so the source is emptied without freeing; otherwise both lists
    // would free the same data.
    other._items.clear();
}

void NavLayerBlobs::Clear() {
    // Detour allocated these blobs, so they go back through dtFree rather than delete.
    for (NavLayerBlob& blob : _items) dtFree(blob.data);
    _items.clear();
}

// Expects an empty layer list: results are appended to it, failure clears all of it, and the
// emptiness test at the end counts whatever is in it. The grid may be partly written when this
// returns false.
bool NavTileBaker::Bake(const NavAgentTypeSettings& settings, const NavGeometry& geometry, const NavAreaTable& table,
                        int threadCount, dtTileCacheCompressor& compressor, NavTileGrid& grid, NavLayerBlobs& layers,
                        std::string& error) {
    if (!MakeGrid(settings, geometry, grid, error)) return false;
    RecastLogContext ctx;
    const int ntris = geometry.TriangleCount();
    // Recast only sets the triangles that are flat enough, so the rest must start at 0. Those
    // steep triangles are still voxelised, as obstacles.
    std::vector<unsigned char> triAreas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, grid.slope, geometry.Vertices().data(),
                            static_cast<int>(geometry.Vertices().size() / 3), geometry.Indices().data(), ntris,
                            triAreas.data());
    const std::vector<VolumePrism> volumes = PrepareVolumes(geometry, table);
    const std::vector<VolumePrism> interiors = PrepareSolidInteriors(geometry, grid.ch);
    // Points at the locals above, which is sound because RasterizeTiles joins its threads before
    // returning.
    const TileInput input{grid,
                          geometry.Vertices().data(),
                          static_cast<int>(geometry.Vertices().size() / 3),
                          geometry.Indices().data(),
                          triAreas,
                          volumes,
                          interiors};
    if (!RasterizeTiles(input, BucketTriangles(grid, geometry), threadCount, compressor, layers)) {
        layers.Clear();
        error = "a tile failed to rasterise";
        return false;
    }
    // Tiles can all succeed and still yield no layers, for instance when every surface is too
    // steep.
    if (layers.Empty()) {
        error = "nothing walkable in the geometry";
        return false;
    }
    return true;
}

}  // namespace engine::navinternal
