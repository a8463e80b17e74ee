#pragma once

#include "engine/nav/NavAreaTable.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

#include <DetourTileCacheBuilder.h>

#include <string>
#include <vector>

namespace engine::navinternal {

// One tile layer as the tile cache stores it (dtAlloc'ed).
struct NavLayerBlob {
    unsigned char* data = nullptr;
    int size = 0;
};

// Owns layers as the baker makes them, until they are copied out.
class NavLayerBlobs {
public:
    NavLayerBlobs() = default;
    ~NavLayerBlobs() { Clear(); }
    NavLayerBlobs(const NavLayerBlobs&) = delete;
    NavLayerBlobs& operator=(const NavLayerBlobs&) = delete;

    void Add(NavLayerBlob blob) { _items.push_back(blob); }
    void Append(NavLayerBlobs& other);
    void Clear();
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const NavLayerBlob& operator[](std::size_t i) const { return _items[i]; }

private:
    std::vector<NavLayerBlob> _items;
};

// The voxel grid one agent type is baked on, split into square tiles.
struct NavTileGrid {
    float cs = 0, ch = 0;
    float slope = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;  // in voxels
    int tileSize = 0, border = 0;                                   // in cells
    float bmin[3]{}, bmax[3]{};
    int tilesX = 0, tilesZ = 0;
    float tileWorld = 0;  // units per tile side
};

// Voxelises the static geometry for one agent type into tile cache layers, tile by tile:
// rasterise, filter, clear solid insides and "Not Walkable" volumes, erode by the radius, paint
// named areas, split into layers.
class NavTileBaker {
public:
    // Fills the grid and the layers (in tile order); on failure returns false with a reason.
    static bool Bake(const NavAgentTypeSettings& settings, const NavGeometry& geometry, const NavAreaTable& table,
                     int threadCount, dtTileCacheCompressor& compressor, NavTileGrid& grid, NavLayerBlobs& layers,
                     std::string& error);
};

}  // namespace engine::navinternal
