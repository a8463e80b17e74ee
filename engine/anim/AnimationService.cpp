#include "engine/anim/AnimationService.h"

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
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

void AnimationService::AddAfterAnimation(Component& owner, std::function<void()> step) {
    _afterSteps.push_back({Ref<Component>(&owner), std::move(step)});
}

void AnimationService::RemoveAfterAnimation(const Component& owner) {
    std::erase_if(_afterSteps, [&](const AfterStep& s) { return s.owner.Get() == &owner; });
}

void AnimationService::AfterAnimation() {
    std::erase_if(_afterSteps, [](const AfterStep& s) { return !s.owner; });
    // A step may add or remove others: walk a copy.
    const std::vector<AfterStep> steps = _afterSteps;
    for (const AfterStep& s : steps) {
        Component* owner = s.owner.Get();
        if (owner && owner->IsActiveAndEnabled()) s.step();
    }
}

}  // namespace engine
