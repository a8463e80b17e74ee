#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::navinternal {

class NavAreaMapping;

// Layers are small and live in memory: a plain copy is all the "compression" we need.
class CopyCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Scratch memory for one tile rebuild, released all at once by reset(). Grows when a build needs
// more than it had, so it never fails a build the way a fixed buffer would.
class LinearAllocator final : public dtTileCacheAlloc {
public:
    explicit LinearAllocator(std::size_t capacity = 256 * 1024);
    void reset() override;
    void* alloc(const std::size_t size) override;
    void free(void*) override {}

private:
    std::vector<std::unique_ptr<unsigned char[]>> _overflow;
    std::unique_ptr<unsigned char[]> _buffer;
    std::size_t _capacity = 0;
    std::size_t _top = 0;
    std::size_t _overflowBytes = 0;
};

// Runs on every tile the cache (re)builds: turns Recast area codes into the game's area indices
// and their filter flags, and lowers the tile by heightShift. Recast puts a voxel's top above the
// surface that made it and the tile cache builds no detail mesh to undo that; with the heightfield
// origin half a voxel below the cell-height grid, half a voxel down puts grid-aligned floors back
// exactly where they are (any other height stays within half a cell).
class AreaMeshProcess final : public dtTileCacheMeshProcess {
public:
    explicit AreaMeshProcess(const NavAreaMapping* mapping) : _mapping(mapping) {}
    void SetHeightShift(float shift) { _heightShift = shift; }
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

private:
    const NavAreaMapping* _mapping;
    float _heightShift = 0.0f;
};

// Recast's errors go to our log; its timers stay off.
class RecastLogContext final : public rcContext {
public:
    RecastLogContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override;
};

}  // namespace engine::navinternal
