#pragma once

#include "engine/math/Quaternion.h"

namespace engine::pose {

// Inline blends for the animation step, which makes a hundred of them per animator per frame.

// From a towards b by t along the shorter way, not normalised: the animator normalises each part's
// rotation once, when it writes it.
inline Quaternion Blend(Quaternion a, Quaternion b, float t) {
    const float s = Quaternion::Dot(a, b) < 0.0f ? -t : t;
    const float r = 1.0f - t;
    return {a.x * r + b.x * s, a.y * r + b.y * s, a.z * r + b.z * s, a.w * r + b.w * s};
}

}  // namespace engine::pose
