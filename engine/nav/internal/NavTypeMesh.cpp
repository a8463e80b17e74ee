/*
 * Turns one agent type's baked layers into a Detour tile cache, mesh and query, and keeps them
 * current as obstacles come and go. Build, Load and GrowObstacles go through CreateMesh, which
 * fills local objects and swaps them in only once everything has worked. AddObstacle and
 * RemoveObstacle queue requests in the cache; the mesh changes when Flush runs, called from
 * outside or by DrainIfBusy once a batch is full. CreateMesh and Flush bump _version, which tells
 * Islands that its cached results are stale.
 */
#include "engine/nav/internal/NavTypeMesh.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/internal/NavAreaMapping.h"
#include "platform/log/Log.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine::navinternal {
namespace {

constexpr int MAX_QUERY_NODES = 4096;
// dtTileCache queues 64 requests and 64 tiles to rebuild; an obstacle piece touches at most 8 tiles,
// so 8 requests between drains can never overflow either queue.
constexpr int REQUESTS_PER_BATCH = 8;
constexpr int POLY_REF_BITS = 22;  // 32-bit refs keep 10 bits of salt
constexpr int MAX_OBSTACLE_PIECES = 65535;  // dtObstacleRef keeps 16 bits of index

// Floor of log2: 1024 gives 10, and 0 gives 0.
int Ilog2(unsigned int v) {
    int r = 0;
    while ((1u << (r + 1)) <= v && r < 31) ++r;
    return r;
}

// Rounds up to a power of two: 1000 gives 1024, 1024 stays, and 0 gives 1, so a bake without
// layers still asks for one tile.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Detour may deliver polygons in several batches, so the best hit is kept in members between
// calls. The caller must set bestSqr first, as it doubles as the search limit. best stays 0 when
// nothing is within reach.
struct NearestCollector final : dtPolyQuery {
    const dtNavMeshQuery* query = nullptr;
    float center[3]{};
    float bestSqr = 0.0f;
    dtPolyRef best = 0;
    float bestPoint[3]{};

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float p[3];
            bool over = false;
            if (dtStatusFailed(query->closestPointOnPoly(refs[i], center, p, &over))) continue;
            const float d = dtVdistSqr(center, p);
            // A point exactly at the limit counts, and on a tie the polygon seen last wins.
            if (d <= bestSqr) {
                bestSqr = d;
                best = refs[i];
                dtVcopy(bestPoint, p);
            }
        }
    }
};

}  // namespace

void NavTypeMesh::DtMeshDeleter::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavTypeMesh::DtQueryDeleter::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavTypeMesh::DtCacheDeleter::operator()(dtTileCache* p) const { dtFreeTileCache(p); }

// The mapping is held by pointer, here and in _meshProcess, so it must outlive this object; the
// settings are copied.
NavTypeMesh::NavTypeMesh(const NavAgentTypeSettings& settings, const NavAreaMapping* mapping)
    : _settings(settings), _mapping(mapping), _meshProcess(mapping) {}

// Members die in reverse order of declaration, so the query goes before the mesh, and the cache
// before the allocator, compressor and mesh process it points to.
NavTypeMesh::~NavTypeMesh() = default;

bool NavTypeMesh::Build(const NavGeometry& geometry, const NavAreaTable& table, int maxObstacles, int threadCount) {
    const std::string label = "nav: agent type '" + _settings.name + "': ";
    auto baked = std::make_shared<NavBakedType>();
    baked->name = _settings.name;
    NavLayerBlobs layers;
    std::string error;
    if (!NavTileBaker::Bake(_settings, geometry, table, threadCount, _compressor, baked->grid, layers, error)) {
        platform::Log::Error(label + error);
        return false;
    }
    // The bake gets plain copies because it is shared and may outlive this mesh, while the blobs
    // belong to layers.
    baked->layers.reserve(layers.Size());
    for (std::size_t i = 0; i < layers.Size(); ++i) {
        baked->layers.emplace_back(layers[i].data, layers[i].data + layers[i].size);
    }
    layers.Clear();
    std::vector<NavBytes> built;
    // meshTiles is still empty here, which makes CreateMesh build the tiles from the layers and
    // hand them back in built. Once they are stored, Load and GrowObstacles can skip that work.
    if (!CreateMesh(*baked, maxObstacles, &built, error)) {
        platform::Log::Error(label + error);
        return false;
    }
    baked->meshTiles = std::move(built);
    // Set only after success, so a failed Build keeps the earlier bake and mesh.
    _baked = std::move(baked);
    return true;
}

bool NavTypeMesh::Load(std::shared_ptr<const NavBakedType> baked, int maxObstacles) {
    std::string error;
    // A null bake stops before CreateMesh and is logged with an empty reason. The bake is const,
    // so tiles built for one that has none are not saved in it.
    if (!baked || !CreateMesh(*baked, maxObstacles, nullptr, error)) {
        platform::Log::Error("nav: agent type '" + _settings.name + "': the stored bake does not fit: " + error);
        return false;
    }
    _baked = std::move(baked);
    return true;
}

bool NavTypeMesh::GrowObstacles() {
    if (!_cache || !_baked || _maxObstacles >= MAX_OBSTACLE_PIECES) {
        if (!_saidFull) {
            platform::Log::Warning("nav: agent type '" + _settings.name + "' is out of obstacle slots (" +
                                   std::to_string(_maxObstacles) + " pieces); further obstacles do not carve");
        }
        // Never reset, so the warning appears at most once per object.
        _saidFull = true;
        return false;
    }
    std::string error;
    // 256 slots become 512, and 40000 become 65535. If this fails, the old cache and the refs into
    // it stay in use.
    if (!CreateMesh(*_baked, std::min(2 * _maxObstacles, MAX_OBSTACLE_PIECES), nullptr, error)) {
        platform::Log::Error("nav: agent type '" + _settings.name + "': " + error);
        return false;
    }
    return true;
}

namespace {

// A copy in Detour's allocator, which the cache or mesh frees when it lets the tile go.
unsigned char* DetourCopy(const NavBytes& bytes) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    if (copy) std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

}  // namespace

bool NavTypeMesh::CreateMesh(const NavBakedType& baked, int maxObstacles, std::vector<NavBytes>* built,
                             std::string& error) {
    const NavTileGrid& grid = baked.grid;
    // The layer count is final (obstacles only rebuild tiles), so both tables are sized to it.
    const unsigned int maxTiles = NextPow2(static_cast<unsigned int>(baked.layers.size()));
    // Tile and polygon indices share the 22 bits: 1000 layers round up to 1024 tiles, which take
    // 10 bits and leave 12, or 4096 polygons per tile. More than 16384 layers would leave fewer
    // than 8 polygon bits and are refused.
    const int tileBits = Ilog2(maxTiles);
    const int polyBits = POLY_REF_BITS - tileBits;
    if (polyBits < 8) {
        error = "world too large for 32-bit polygon refs; use a larger tile size";
        return false;
    }
    std::unique_ptr<dtTileCache, DtCacheDeleter> cache(dtAllocTileCache());
    std::unique_ptr<dtNavMesh, DtMeshDeleter> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, DtQueryDeleter> query(dtAllocNavMeshQuery());
    if (!cache || !mesh || !query) {
        error = "out of memory";
        return false;
    }
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, grid.bmin);
    tcp.cs = grid.cs;
    tcp.ch = grid.ch;
    tcp.width = grid.tileSize;
    tcp.height = grid.tileSize;
    tcp.walkableHeight = _settings.height;
    tcp.walkableRadius = _settings.radius;
    tcp.walkableClimb = _settings.maxClimb;
    tcp.maxSimplificationError = _settings.maxEdgeError;
    tcp.maxTiles = static_cast<int>(maxTiles);
    tcp.maxObstacles = std::clamp(maxObstacles, 1, MAX_OBSTACLE_PIECES);
    // Must be set before any tile is built, because the mesh process applies it. Stored mesh tiles
    // already include the shift, but later obstacle rebuilds need it too.
    _meshProcess.SetHeightShift(0.5f * grid.ch);
    if (dtStatusFailed(cache->init(&tcp, &_allocator, &_compressor, &_meshProcess))) {
        error = "could not set up the tile cache";
        return false;
    }
    dtNavMeshParams nmp{};
    // Same origin as the cache, so a tile coordinate means the same place in both.
    dtVcopy(nmp.orig, grid.bmin);
    nmp.tileWidth = grid.tileWorld;
    nmp.tileHeight = grid.tileWorld;
    nmp.maxTiles = static_cast<int>(maxTiles);
    nmp.maxPolys = 1 << polyBits;
    if (dtStatusFailed(mesh->init(&nmp))) {
        error = "could not set up the navigation mesh";
        return false;
    }
    // The layers are needed even when finished mesh tiles exist, since obstacle changes rebuild
    // tiles from them.
    for (const NavBytes& layer : baked.layers) {
        unsigned char* copy = DetourCopy(layer);
        if (!copy || dtStatusFailed(cache->addTile(copy, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA,
                                                   nullptr))) {
            // The cache owns the copy only after a successful addTile, so on failure it is freed
            // here; dtFree accepts null.
            dtFree(copy);
            error = "could not add a tile layer";
            return false;
        }
    }
    if (!baked.meshTiles.empty()) {
        // Built before: the tiles go straight into the mesh.
        for (const NavBytes& tile : baked.meshTiles) {
            unsigned char* copy = DetourCopy(tile);
            if (!copy || dtStatusFailed(mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(copy);
                error = "could not add a mesh tile";
                return false;
            }
        }
    } else {
        for (int tz = 0; tz < grid.tilesZ; ++tz) {
            for (int tx = 0; tx < grid.tilesX; ++tx) {
                if (dtStatusFailed(cache->buildNavMeshTilesAt(tx, tz, mesh.get()))) {
                    error = "could not build tile " + std::to_string(tx) + "," + std::to_string(tz);
                    return false;
                }
            }
        }
        if (built) {
            const dtNavMesh& made = *mesh;
            for (int i = 0; i < made.getMaxTiles(); ++i) {
                const dtMeshTile* tile = made.getTile(i);
                // Unused mesh slots have no header and are skipped.
                if (tile && tile->header && tile->data) built->emplace_back(tile->data, tile->data + tile->dataSize);
            }
        }
    }
    if (dtStatusFailed(query->init(mesh.get(), MAX_QUERY_NODES))) {
        error = "could not set up the query";
        return false;
    }
    // The old query is released first, as it points into the old mesh.
    _query = std::move(query);
    _mesh = std::move(mesh);
    _cache = std::move(cache);
    _tileWorldSize = grid.tileWorld;
    // Keeps the clamped count, so GrowObstacles doubles what the cache really has.
    _maxObstacles = tcp.maxObstacles;
    _full = false;
    _queuedRequests = 0;
    _dirty = false;
    ++_version;
    // These describe the old mesh; references returned by Islands end here.
    _islands.clear();
    return true;
}

NavMeshStats NavTypeMesh::Stats() const {
    NavMeshStats stats;
    if (!_mesh) return stats;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        ++stats.tiles;
        stats.polygons += tile->header->polyCount;
    }
    return stats;
}

bool NavTypeMesh::AddObstacle(const NavObstacleDef& def, std::vector<dtObstacleRef>& refs) {
    refs.clear();
    if (!_cache) return false;
    const float r = _settings.radius;
    const float climbRoom = _settings.height;  // a surface less than a head-height below still loses its headroom
    if (def.shape == NavObstacleShape::Cylinder) {
        const float radius = std::abs(def.radius) + r;
        const float height = std::abs(def.height);
        // The cache places a cylinder by its bottom centre. With height 2 centred at y 1 and an
        // agent height of 2, the base is at -2 and the height 4, so the top stays at 2.
        const Vector3 base{def.center.x, def.center.y - height * 0.5f - climbRoom, def.center.z};
        return AddPiece(NavObstacleShape::Cylinder, base, {}, 0.0f, radius, height + climbRoom, refs);
    }
    const Vector3 h{std::abs(def.halfExtents.x) + r, std::abs(def.halfExtents.y), std::abs(def.halfExtents.z) + r};
    const float bottom = def.center.y - h.y - climbRoom;
    const float top = def.center.y + h.y;
    const float midY = (bottom + top) * 0.5f;
    const float halfY = (top - bottom) * 0.5f;
    // Pieces no wider than half a tile each touch at most 2 x 2 tiles, well inside the cache's limit.
    const float maxPiece = std::max(_tileWorldSize * 0.5f, 0.01f);
    // With 12-unit tiles maxPiece is 6, so a widened box 10 units across gets ceil(10 / 6) = 2
    // pieces, each with a half width of 2.5 and local centres at -2.5 and 2.5.
    const int nx = std::clamp(static_cast<int>(std::ceil(2.0f * h.x / maxPiece)), 1, 64);
    const int nz = std::clamp(static_cast<int>(std::ceil(2.0f * h.z / maxPiece)), 1, 64);
    const Quaternion rot = Quaternion::Euler(0.0f, def.yRotation, 0.0f);
    const float yRadians = def.yRotation * Mathf::DEG2RAD;
    const Vector3 pieceHalf{h.x / static_cast<float>(nx), halfY, h.z / static_cast<float>(nz)};
    for (int iz = 0; iz < nz; ++iz) {
        for (int ix = 0; ix < nx; ++ix) {
            const Vector3 local{-h.x + pieceHalf.x * (2.0f * static_cast<float>(ix) + 1.0f), 0.0f,
                                -h.z + pieceHalf.z * (2.0f * static_cast<float>(iz) + 1.0f)};
            Vector3 c = def.center + rot * local;
            // The box was extended downwards only, so its middle lies below def.center.y.
            c.y = midY;
            if (!AddPiece(NavObstacleShape::Box, c, pieceHalf, yRadians, 0.0f, 0.0f, refs)) {
                // All or nothing: pieces already queued are taken back, so the caller never holds
                // part of an obstacle.
                RemoveObstacle(refs);
                refs.clear();
                return false;
            }
        }
    }
    return true;
}

bool NavTypeMesh::AddPiece(NavObstacleShape shape, Vector3 center, Vector3 halfExtents, float yRadians, float radius,
                           float height, std::vector<dtObstacleRef>& refs) {
    // The second attempt is for a full request queue; running out of slots returns at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        DrainIfBusy();
        dtObstacleRef ref = 0;
        dtStatus status;
        const float c[3] = {center.x, center.y, center.z};
        if (shape == NavObstacleShape::Cylinder) {
            status = _cache->addObstacle(c, radius, height, &ref);
        } else {
            // A quarter-turn multiple is an axis-aligned box: its tighter bounds touch fewer tiles.
            const float quarter = yRadians / (Mathf::PI * 0.5f);
            const float nearest = std::round(quarter);
            if (std::abs(quarter - nearest) < 1e-4f) {
                // An odd number of quarter turns swaps the sides: at 90 degrees half extents of 3
                // by 1 become 1 by 3, while 180 degrees leaves them alone.
                const bool swap = (static_cast<long>(nearest) & 1) != 0;
                const float hx = swap ? halfExtents.z : halfExtents.x;
                const float hz = swap ? halfExtents.x : halfExtents.z;
                const float lo[3] = {center.x - hx, center.y - halfExtents.y, center.z - hz};
                const float hi[3] = {center.x + hx, center.y + halfExtents.y, center.z + hz};
                status = _cache->addBoxObstacle(lo, hi, &ref);
            } else {
                const float he[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
                status = _cache->addBoxObstacle(c, he, yRadians, &ref);
            }
        }
        if (dtStatusSucceed(status)) {
            refs.push_back(ref);
            ++_queuedRequests;
            _dirty = true;
            return true;
        }
        if (dtStatusDetail(status, DT_OUT_OF_MEMORY)) {
            // Lets the caller tell this failure apart through IsFull; CreateMesh clears it.
            _full = true;
            return false;
        }
        _queuedRequests = REQUESTS_PER_BATCH;  // queue full: drain and try once more
    }
    return false;
}

void NavTypeMesh::RemoveObstacle(const std::vector<dtObstacleRef>& refs) {
    if (!_cache) return;
    for (const dtObstacleRef ref : refs) {
        // As in AddPiece, a refused request forces a drain and one more try. The obstacle leaves
        // the mesh only when the queue is processed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            DrainIfBusy();
            if (dtStatusSucceed(_cache->removeObstacle(ref))) {
                ++_queuedRequests;
                _dirty = true;
                break;
            }
            _queuedRequests = REQUESTS_PER_BATCH;
        }
    }
}

// Runs before each request, so adding a large obstacle can flush midway and move _version before
// the caller's own Flush.
void NavTypeMesh::DrainIfBusy() {
    if (_queuedRequests >= REQUESTS_PER_BATCH) Flush();
}

bool NavTypeMesh::Flush() {
    if (!_cache || !_dirty) return false;
    bool upToDate = false;
    // Each update rebuilds one tile; the bound only guards against a cache that never settles.
    for (int guard = 0; !upToDate && guard < 100000; ++guard) {
        if (dtStatusFailed(_cache->update(0.0f, _mesh.get(), &upToDate))) {
            // A failed tile is logged and the loop goes on, so the other queued tiles still get
            // rebuilt.
            platform::Log::Warning("nav: agent type '" + _settings.name + "': a carved tile failed to rebuild");
        }
    }
    _queuedRequests = 0;
    _dirty = false;
    // Rebuilt tiles get new polygon refs, so older ones must be checked again.
    ++_version;
    return true;
}

bool NavTypeMesh::Nearest(const float* pos, float maxDistance, const dtQueryFilter& filter, dtPolyRef* ref,
                          float* point) const {
    // Written as a negation so that NaN is rejected along with negative distances. On false, ref
    // and point are left untouched.
    if (!_query || !(maxDistance >= 0.0f)) return false;
    NearestCollector collector;
    collector.query = _query.get();
    dtVcopy(collector.center, pos);
    // The small slack keeps rounding from losing a point exactly at maxDistance; at distance 0 it
    // still allows about 0.00001 units.
    collector.bestSqr = maxDistance * maxDistance * (1.0f + 1e-5f) + 1e-10f;
    const float ext = std::max(maxDistance, 1e-3f);
    // The box only gathers candidates: for a distance of 2 its corners lie about 3.46 away, and
    // the collector rejects what is beyond 2.
    const float half[3] = {ext, ext, ext};
    _query->queryPolygons(pos, half, &filter, &collector);
    if (!collector.best) return false;
    *ref = collector.best;
    dtVcopy(point, collector.bestPoint);
    return true;
}

// Needs a mesh from a successful Build or Load. Although const, it writes to _islands, so calls on
// one object must not overlap.
const NavIslands& NavTypeMesh::Islands(std::uint16_t includeFlags) const {
    for (IslandCache& entry : _islands) {
        if (entry.flags != includeFlags) continue;
        if (entry.version != _version) {
            // Rebuilt in place, so a reference returned earlier for these flags shows the new
            // islands.
            entry.islands.Build(*_mesh, includeFlags);
            entry.version = _version;
        }
        return entry.islands;
    }
    _islands.push_back({includeFlags, _version, {}});
    _islands.back().islands.Build(*_mesh, includeFlags);
    return _islands.back().islands;
}

}  // namespace engine::navinternal
