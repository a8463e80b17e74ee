/*
 * Draws repeatable numbers from one 64-bit state that each draw advances, so results depend on the
 * seed and the order of calls.
 */
#include "engine/math/Random.h"

namespace engine {

void Random::SetSeed(uint64_t seed) {
    _state = seed;
    Next();
}

// splitmix64: small, fast, and identical everywhere, unlike the standard distributions.
uint64_t Random::Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

int Random::Range(int min, int maxExclusive) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
