#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: in screen pixels (y from the top) for the UI, or in texture space for uvs.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr bool operator==(const RectF&) const = default;

    // True when p lies inside, edges at x and y included, edges at XMax and YMax excluded.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < XMax() && p.y < YMax(); }

    // The overlap of two rects; zero-sized when they do not meet.
    static constexpr RectF Intersect(RectF a, RectF b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.XMax(), b.XMax());
        const float bottom = std::min(a.YMax(), b.YMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

}  // namespace engine
