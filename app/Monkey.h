#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <random>

namespace app {

class Application;

// A player who does anything at all, seeded: each frame one random tap, drag step, axis or press
// of a control that can be seen now. It looks for faults, not for progress.
class Monkey {
public:
    explicit Monkey(uint64_t seed) : _random(seed) {}

    // Acts once; call it before each frame.
    void Act(Application& app);

private:
    struct Drag {
        engine::Vector2 at;
        int framesLeft = 0;
    };

    engine::Vector2 RandomPoint(Application& app);
    void Tap(Application& app);
    void StartDrag(Application& app);
    void ContinueDrag(Application& app);
    void MoveAxis(Application& app);
    void PressControl(Application& app);
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    std::mt19937_64 _random;
    std::optional<Drag> _drag;
};

}  // namespace app
