#pragma once

#include "engine/physics/internal/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The trigger pass's broadphase: a uniform grid over the two axes the bodies spread along most
// (x and z in a level), rebuilt from scratch every step. Rebuilding costs less than keeping a
// tree up to date when every body moves every step, and a trigger only looks at the few cells
// its bounds cover. Bodies covering very many cells (floors, big walls) are kept in a list of
// their own that every query checks.
namespace engine::physics::internal {

// Finds the axes along which box centres spread most: the grid lies across the first two.
class AxisChooser {
public:
    void Add(const Aabb& box) {
        const Vector3 c = (box.min + box.max) * 0.5f;
        const double v[3] = {c.x, c.y, c.z};
        for (int i = 0; i < 3; ++i) {
            _sum[i] += v[i];
            _sumSq[i] += v[i] * v[i];
        }
        ++_count;
    }
    // The widest axis first; y loses ties, so an empty or flat world is gridded over x and z.
    void Widest(int& first, int& second) const {
        double var[3];
        for (int i = 0; i < 3; ++i) {
            const double mean = _count ? _sum[i] / double(_count) : 0.0;
            var[i] = _count ? _sumSq[i] / double(_count) - mean * mean : 0.0;
        }
        const int order[3] = {0, 2, 1};
        first = order[0];
        second = order[1];
        int third = order[2];
        // Three elements: a hand-rolled sort by variance, largest first.
        if (var[second] > var[first]) std::swap(first, second);
        if (var[third] > var[second]) std::swap(second, third);
        if (var[second] > var[first]) std::swap(first, second);
    }

private:
    double _sum[3] = {0, 0, 0};
    double _sumSq[3] = {0, 0, 0};
    size_t _count = 0;
};

class UniformGrid {
public:
    // Bins the boxes; `cellSize` is a typical query's width. The boxes must stay put until the next Build.
    void Build(const std::vector<Aabb>& boxes, const std::vector<uint32_t>& items, float cellSize, int axisU, int axisV);

    // Calls visit(item) once for every binned box overlapping `query` (touching counts).
    template <class Visit>
    void Query(const Aabb& query, Visit&& visit) const;

private:
    // Clamped to the grid; a body that blew up to a non-finite place lands in a corner cell.
    static int Cell(float offset, float inverseCell, int count) {
        const float f = offset * inverseCell;
        if (!(f >= 0.0f)) return 0;
        return f >= float(count) ? count - 1 : static_cast<int>(f);
    }
    int CellU(float u) const { return Cell(u - _originU, _inverseCell, _width); }
    int CellV(float v) const { return Cell(v - _originV, _inverseCell, _height); }
    static float On(Vector3 p, int axis) { return Component(p, axis); }

    int _u = 0;
    int _v = 2;
    float _inverseCell = 1.0f;
    float _originU = 0.0f;
    float _originV = 0.0f;
    int _width = 0;
    int _height = 0;
    std::vector<Aabb> _boxes;
    std::vector<uint32_t> _items;
    std::vector<uint32_t> _cellStart;  // _width * _height + 1 offsets into _entries
    std::vector<uint32_t> _entries;    // indices into _boxes, cell by cell
    std::vector<uint32_t> _large;      // indices into _boxes
    std::vector<uint32_t> _scratch;    // indices of the binned boxes
    std::vector<uint32_t> _fill;       // per cell, the next entry to write
};

template <class Visit>
void UniformGrid::Query(const Aabb& query, Visit&& visit) const {
    for (uint32_t index : _large) {
        if (Overlaps(query, _boxes[index])) visit(_items[index]);
    }
    if (_width == 0) return;
    const float qu = On(query.min, _u);
    const float qv = On(query.min, _v);
    const int u0 = CellU(qu), u1 = CellU(On(query.max, _u));
    const int v0 = CellV(qv), v1 = CellV(On(query.max, _v));
    for (int cv = v0; cv <= v1; ++cv) {
        for (int cu = u0; cu <= u1; ++cu) {
            const int cell = cv * _width + cu;
            for (uint32_t e = _cellStart[cell]; e < _cellStart[cell + 1]; ++e) {
                const uint32_t index = _entries[e];
                const Aabb& box = _boxes[index];
                if (!Overlaps(query, box)) continue;
                // A box found in several cells counts only in the first cell both boxes share.
                if (CellU(std::max(qu, On(box.min, _u))) != cu || CellV(std::max(qv, On(box.min, _v))) != cv) continue;
                visit(_items[index]);
            }
        }
    }
}

}  // namespace engine::physics::internal
