#pragma once

#include "platform/time/Clock.h"

namespace platform {

// A clock that moves only when told: set by tests and scripts, and advanced by the app with
// simulated frame time so a scripted run sees the same times on every replay.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(DateTime start = DateTime()) : _now(start) {}

    DateTime Now() const override { return _now; }
    // Jumps to `time`, dropping any part-second already advanced.
    void Set(DateTime time);
    // Moves on by `seconds` (>= 0, fractions kept until they add up to whole seconds).
    void Advance(double seconds);

private:
    DateTime _now;
    double _fraction = 0.0;
};

}  // namespace platform
