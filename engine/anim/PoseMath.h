#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::pose {

// The animation step blends a hundred values per animator per frame. Every value is held as four
// floats (a position or scale leaves the fourth at 0), so each blend is one short loop the
// compiler turns into a vector operation.

enum Channel : int { POSITION = 0, ROTATION = 1, SCALE = 2, CHANNEL_COUNT = 3 };

inline uint8_t Bit(int channel) { return static_cast<uint8_t>(1 << channel); }

struct alignas(16) Value4 {
    float v[4] = {0, 0, 0, 0};

    static Value4 From(Vector3 a) { return {{a.x, a.y, a.z, 0.0f}}; }
    static Value4 From(Quaternion q) { return {{q.x, q.y, q.z, q.w}}; }
    Vector3 ToVector3() const { return {v[0], v[1], v[2]}; }
    Quaternion ToQuaternion() const { return {v[0], v[1], v[2], v[3]}; }
};

// The local values of one part as the animation step builds them, by Channel.
struct PartPose {
    Value4 channels[CHANNEL_COUNT];
};

// From a towards b by t. (Everything is read before out is written, so out may be a or b.)
inline void Lerp(const float* a, const float* b, float t, float* out) {
    float r[4];
    for (int i = 0; i < 4; ++i) r[i] = a[i] + (b[i] - a[i]) * t;
    std::memcpy(out, r, sizeof r);
}

// From rotation a towards b by t along the shorter way, not normalised: the animator normalises
// each part's rotation once, when it writes it.
inline void Blend(const float* a, const float* b, float t, float* out) {
    const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    const float s = dot < 0.0f ? -t : t;
    const float keep = 1.0f - t;
    float r[4];
    for (int i = 0; i < 4; ++i) r[i] = a[i] * keep + b[i] * s;
    std::memcpy(out, r, sizeof r);
}

inline void Mix(int channel, const float* a, const float* b, float t, float* out) {
    if (channel == ROTATION) {
        Blend(a, b, t, out);
    } else {
        Lerp(a, b, t, out);
    }
}

// Working poses of the animation step, shared by every animator: one animator's step builds and
// writes its pose before the next begins, and a few kilobytes stay in the cache that way.
struct Scratch {
    std::vector<PartPose> pose;  // the pose so far, from the rest pose up through the layers
    std::vector<PartPose> from;
    std::vector<PartPose> to;
    PartPose mixed;

    void Fit(size_t parts) {
        if (pose.size() >= parts) return;
        pose.resize(parts);
        from.resize(parts);
        to.resize(parts);
    }
};

}  // namespace engine::pose
