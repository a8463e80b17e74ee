/*
 * Evaluates a keyed curve by finding the two keys around a time and interpolating between them.
 */
#include "game/world/MotionCurve.h"

#include <algorithm>

namespace game {

float MotionCurve::Evaluate(float t) const {
    if (Keys.empty()) return 0.0f;
    if (t <= Keys.front().Time) return Keys.front().Value;
    if (t >= Keys.back().Time) return Keys.back().Value;
    // The returns above leave t between the first and last key, so both neighbours exist.
    const auto next = std::upper_bound(Keys.begin(), Keys.end(), t, [](float time, const Key& key) { return time < key.Time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    return span > 0.0f ? a.Value + (b.Value - a.Value) * (t - a.Time) / span : b.Value;
}

}  // namespace game
