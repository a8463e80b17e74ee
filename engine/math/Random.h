#pragma once

#include <cstdint>

namespace engine {

// The game's random source: seeded, and the same sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }
    void SetSeed(uint64_t seed);

    // Uniform in [0, 1).
    float Value();
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    float Range(float min, float max);

private:
    uint64_t Next();
    uint64_t _state = 0;
};

}  // namespace engine
