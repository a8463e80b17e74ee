#include "engine/physics/internal/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics::internal {
namespace {

// A box covering more cells than this is checked by every query instead of being binned.
constexpr float LARGE_CELLS = 32.0f;
// Keeps the cell array small whatever the spread: at most this many cells a side.
constexpr int MAX_CELLS_PER_SIDE = 256;

}  // namespace

void UniformGrid::Build(const std::vector<Aabb>& boxes, const std::vector<uint32_t>& items, float cellSize,
                        int axisU, int axisV) {
    _u = axisU;
    _v = axisV;
    _boxes = boxes;
    _items = items;
    _large.clear();
    _entries.clear();
    _width = 0;
    _height = 0;
    float cell = std::isfinite(cellSize) ? std::max(cellSize, 1e-3f) : 1.0f;

    // The extent of the binned boxes; the large ones are set aside first.
    _scratch.clear();
    float loU = 1e30f, loV = 1e30f, hiU = -1e30f, hiV = -1e30f;
    for (uint32_t i = 0; i < _boxes.size(); ++i) {
        const Aabb& b = _boxes[i];
        const float du = On(b.max, _u) - On(b.min, _u);
        const float dv = On(b.max, _v) - On(b.min, _v);
        if ((du / cell + 1.0f) * (dv / cell + 1.0f) > LARGE_CELLS) {
            _large.push_back(i);
            continue;
        }
        _scratch.push_back(i);
        loU = std::min(loU, On(b.min, _u));
        loV = std::min(loV, On(b.min, _v));
        hiU = std::max(hiU, On(b.max, _u));
        hiV = std::max(hiV, On(b.max, _v));
    }
    if (_scratch.empty()) return;

    cell = std::max({cell, (hiU - loU) / MAX_CELLS_PER_SIDE, (hiV - loV) / MAX_CELLS_PER_SIDE});
    _inverseCell = 1.0f / cell;
    _originU = loU;
    _originV = loV;
    _width = std::clamp(static_cast<int>((hiU - loU) * _inverseCell) + 1, 1, MAX_CELLS_PER_SIDE);
    _height = std::clamp(static_cast<int>((hiV - loV) * _inverseCell) + 1, 1, MAX_CELLS_PER_SIDE);

    // Counting sort of the boxes into their cells: count, offsets, fill.
    _cellStart.assign(static_cast<size_t>(_width) * _height + 1, 0);
    for (uint32_t i : _scratch) {
        const Aabb& b = _boxes[i];
        const int u0 = CellU(On(b.min, _u)), u1 = CellU(On(b.max, _u));
        const int v0 = CellV(On(b.min, _v)), v1 = CellV(On(b.max, _v));
        for (int cv = v0; cv <= v1; ++cv) {
            for (int cu = u0; cu <= u1; ++cu) ++_cellStart[cv * _width + cu + 1];
        }
    }
    for (size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _entries.resize(_cellStart.back());
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (uint32_t i : _scratch) {
        const Aabb& b = _boxes[i];
        const int u0 = CellU(On(b.min, _u)), u1 = CellU(On(b.max, _u));
        const int v0 = CellV(On(b.min, _v)), v1 = CellV(On(b.max, _v));
        for (int cv = v0; cv <= v1; ++cv) {
            for (int cu = u0; cu <= u1; ++cu) _entries[_fill[cv * _width + cu]++] = i;
        }
    }
}

}  // namespace engine::physics::internal
