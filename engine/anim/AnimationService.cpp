#include "engine/anim/AnimationService.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace engine {

AnimationService* AnimationService::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Service<AnimationService>() : nullptr;
}

void AnimationService::Add(Animator& animator) { _animators.push_back(&animator); }

void AnimationService::Remove(Animator& animator) {
    const auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    if (_walking) {
        *it = nullptr;
        ++_holes;
    } else {
        _animators.erase(it);
    }
}

void AnimationService::Animate(float seconds) {
    // Animators enabled by a behaviour or an event during the walk wait for the next frame.
    _walking = true;
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = _animators[i]) animator->Step(seconds, _scratch);
    }
    _walking = false;
    if (_holes > 0) {
        std::erase(_animators, nullptr);
        _holes = 0;
    }
}

}  // namespace engine

namespace {
[[maybe_unused]] const bool registered = engine::RegisterService<engine::AnimationService>(30);
}
