#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/nav/internal/NavIslands.h"
#include "engine/nav/internal/NavBakedType.h"
#include "engine/nav/internal/NavTileBaker.h"
#include "engine/nav/internal/TileCacheSupport.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine::navinternal {

class NavAreaMapping;

// One agent type's navigation: the tile cache holding its baked layers, the Detour mesh built from
// them (re-carved by obstacles) and the query object over it.
class NavTypeMesh {
public:
    NavTypeMesh(const NavAgentTypeSettings& settings, const NavAreaMapping* mapping);
    ~NavTypeMesh();
    NavTypeMesh(const NavTypeMesh&) = delete;
    NavTypeMesh& operator=(const NavTypeMesh&) = delete;

    // Rasterises the geometry tile by tile (on up to threadCount threads, 0 = one per core) into
    // the cache and builds every tile; logs and returns false on failure.
    bool Build(const NavGeometry& geometry, const NavAreaTable& table, int maxObstacles, int threadCount);
    // Builds from an earlier bake of the same geometry and settings; logs and returns false when
    // its tiles do not fit.
    bool Load(std::shared_ptr<const NavBakedType> baked, int maxObstacles);
    // The bake this mesh was made from (its tiles before any obstacle).
    const std::shared_ptr<const NavBakedType>& Baked() const { return _baked; }

    const NavAgentTypeSettings& Settings() const { return _settings; }
    dtNavMeshQuery* Query() const { return _query.get(); }
    const dtNavMesh* Mesh() const { return _mesh.get(); }
    // Bumped whenever tiles are rebuilt, so holders of polygon refs know to check them.
    std::uint32_t Version() const { return _version; }
    NavMeshStats Stats() const;

    // Queues the obstacle (widened by this type's radius, split to fit the cache's tile limit);
    // the refs of its pieces go to `refs`. False when it could not be added (IsFull says when
    // that was for want of slots).
    bool AddObstacle(const NavObstacleDef& def, std::vector<dtObstacleRef>& refs);
    bool IsFull() const { return _full; }
    // Rebuilds the cache and mesh from the baked tiles with room for twice the obstacle pieces,
    // without any obstacle: every ref into the old cache is void and all must be carved again.
    // False (said once) when the cache is already as large as Detour allows.
    bool GrowObstacles();
    void RemoveObstacle(const std::vector<dtObstacleRef>& refs);
    // Rebuilds every tile touched by queued obstacle changes; true when any tile changed.
    bool Flush();

    // The mesh point nearest to pos (true Euclidean distance) within maxDistance.
    bool Nearest(const float* pos, float maxDistance, const dtQueryFilter& filter, dtPolyRef* ref, float* point) const;
    // Connectivity under a flag filter, rebuilt lazily after the mesh changes.
    const NavIslands& Islands(std::uint16_t includeFlags) const;

private:
    struct DtMeshDeleter {
        void operator()(dtNavMesh* p) const;
    };
    struct DtQueryDeleter {
        void operator()(dtNavMeshQuery* p) const;
    };
    struct DtCacheDeleter {
        void operator()(dtTileCache* p) const;
    };

    // Sets up cache, mesh and query from the bake; builds the mesh tiles (into `built`) when the
    // bake has none yet.
    bool CreateMesh(const NavBakedType& baked, int maxObstacles, std::vector<NavBytes>* built, std::string& error);
    bool AddPiece(NavObstacleShape shape, Vector3 center, Vector3 halfExtents, float yRadians, float radius,
                  float height, std::vector<dtObstacleRef>& refs);
    void DrainIfBusy();

    NavAgentTypeSettings _settings;
    const NavAreaMapping* _mapping;
    CopyCompressor _compressor;
    LinearAllocator _allocator;
    AreaMeshProcess _meshProcess;
    std::unique_ptr<dtTileCache, DtCacheDeleter> _cache;
    std::unique_ptr<dtNavMesh, DtMeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, DtQueryDeleter> _query;
    std::shared_ptr<const NavBakedType> _baked;
    int _maxObstacles = 0;
    bool _full = false;
    bool _saidFull = false;
    float _tileWorldSize = 0.0f;
    int _queuedRequests = 0;
    bool _dirty = false;
    std::uint32_t _version = 1;

    struct IslandCache {
        std::uint16_t flags = 0;
        std::uint32_t version = 0;
        NavIslands islands;
    };
    mutable std::deque<IslandCache> _islands;  // deque: returned references survive new entries
};

}  // namespace engine::navinternal
