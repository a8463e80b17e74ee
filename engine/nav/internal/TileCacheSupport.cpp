/*
 * Supplies the helpers the tile cache calls while it stores and rebuilds tiles, plus a bridge from
 * Recast's log to the engine's. A rebuild draws its scratch memory from LinearAllocator, unpacks
 * the layer through CopyCompressor and passes the polygons to AreaMeshProcess before the mesh tile
 * is made.
 */
#include "engine/nav/internal/TileCacheSupport.h"

#include "engine/nav/internal/NavAreaMapping.h"
#include "platform/log/Log.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>
#include <string>

namespace engine::navinternal {

dtStatus CopyCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                  const int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus CopyCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                    const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

LinearAllocator::LinearAllocator(std::size_t capacity)
    : _buffer(std::make_unique<unsigned char[]>(capacity)), _capacity(capacity) {}

// Ends the life of every pointer handed out since the last reset. If 64 KB overflowed a 256 KB
// buffer, the new buffer holds 320 KB.
void LinearAllocator::reset() {
    if (!_overflow.empty()) {
        // The last build did not fit: grow so that the next one does.
        _capacity += _overflowBytes;
        _buffer = std::make_unique<unsigned char[]>(_capacity);
        _overflow.clear();
        _overflowBytes = 0;
    }
    _top = 0;
}

void* LinearAllocator::alloc(const std::size_t size) {
    // Rounds up to a multiple of 16, so 20 bytes take 32 and the next block stays aligned.
    const std::size_t aligned = (size + 15) & ~static_cast<std::size_t>(15);
    if (_top + aligned <= _capacity) {
        void* p = _buffer.get() + _top;
        _top += aligned;
        return p;
    }
    // Each overflow block is its own allocation, so earlier pointers stay valid as the list grows.
    _overflow.push_back(std::make_unique<unsigned char[]>(aligned));
    _overflowBytes += aligned;
    return _overflow.back().get();
}

void AreaMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // The code is read before its slot is overwritten with the area index.
        const int area = _mapping->AreaFromRecastCode(polyAreas[i]);
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = _mapping->FlagOf(area);
    }
    // Vertices are stored relative to bmin, so moving the bounds lowers the whole tile.
    params->bmin[1] -= _heightShift;
    params->bmax[1] -= _heightShift;
}

void RecastLogContext::doLog(const rcLogCategory category, const char* msg, const int len) {
    // A negative length is treated as an empty message.
    const std::string line = "nav: recast: " + std::string(msg, static_cast<std::size_t>(len > 0 ? len : 0));
    if (category == RC_LOG_ERROR) {
        platform::Log::Error(line);
    } else if (category == RC_LOG_WARNING) {
        // Other categories, such as progress messages, are dropped.
        platform::Log::Warning(line);
    }
}

}  // namespace engine::navinternal
