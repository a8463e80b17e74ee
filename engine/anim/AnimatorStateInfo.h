#pragma once

#include "engine/anim/AnimatorHash.h"

#include <string_view>

namespace engine {

// Where a layer of an animator stands in one of its states.
struct AnimatorStateInfo {
    int shortNameHash = 0;       // AnimatorHash of the state's name; 0 before the first step
    float normalizedTime = 0.0f;  // passes through the clip: 1.5 is halfway through the second pass
    float length = 0.0f;          // seconds of one pass at the state's speed
    float speed = 1.0f;

    bool IsName(std::string_view name) const { return shortNameHash == AnimatorHash(name); }
};

}  // namespace engine
