#pragma once

#include "engine/nav/internal/NavTileBaker.h"

#include <string>
#include <vector>

namespace engine::navinternal {

using NavBytes = std::vector<unsigned char>;

// One agent type's bake: its voxel grid, the tile cache's layers and the mesh tiles built from
// them before any obstacle carved them.
struct NavBakedType {
    std::string name;
    NavTileGrid grid;
    std::vector<NavBytes> layers;
    std::vector<NavBytes> meshTiles;
};

}  // namespace engine::navinternal
