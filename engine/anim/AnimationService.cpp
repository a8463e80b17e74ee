#include "engine/anim/AnimationService.h"

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AnimationService* AnimationService::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Service<AnimationService>() : nullptr;
}

void AnimationService::Add(Animator& animator) { _animators.Add(animator); }

void AnimationService::Remove(Animator& animator) { _animators.Remove(animator); }

void AnimationService::Animate(float seconds) {
    // Animators enabled by a behaviour or an event during the walk wait for the next frame.
    _animators.ForEach([&](Animator& animator) { animator.Step(seconds, _scratch); });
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
