#pragma once

#include "engine/content/TypeBuilder.h"

#include <vector>

namespace game {

// A curve of keys joined by straight lines, for the head bob and the hand sway. Before the first
// key and after the last it holds their values; with no key it is 0.
struct MotionCurve {
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;

        static void Describe(engine::TypeBuilder<Key>& t) { t.Field("Time", &Key::Time).Field("Value", &Key::Value); }
    };

    // Keys in increasing time.
    std::vector<Key> Keys;

    // The value at time t.
    float Evaluate(float t) const;
    // The time of the last key, 0 with none.
    float EndTime() const { return Keys.empty() ? 0.0f : Keys.back().Time; }

    static void Describe(engine::TypeBuilder<MotionCurve>& t) { t.Field("Keys", &MotionCurve::Keys); }
};

}  // namespace game
