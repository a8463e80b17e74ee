#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/PoseMath.h"
#include "engine/core/SlottedList.h"
#include "engine/runtime/RuntimeService.h"

#include "engine/object/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Animator;
class Component;
class Runtime;

// Steps every enabled animator once per frame in the runtime's animation phase, after late
// update, with the scaled frame time (a paused game holds its poses).
class AnimationService : public RuntimeService {
public:
    explicit AnimationService(Runtime&) {}

    // The service of the running runtime, or null when none runs (components outlive it at shutdown).
    static AnimationService* Current();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const { return _animators.Count(); }
    pose::Scratch& Scratch() { return _scratch; }

    // Runs step every frame after all animators have posed their parts (a head turned towards the
    // player over the animated pose). Add it once, at wake: it is skipped while owner is disabled
    // or its object inactive, and ends with owner.
    void AddAfterAnimation(Component& owner, std::function<void()> step);
    void RemoveAfterAnimation(const Component& owner);

    void Animate(float seconds) override;
    void AfterAnimation() override;

private:
    SlottedList<Animator, &Animator::_serviceSlot> _animators;
    pose::Scratch _scratch;
    struct AfterStep {
        Ref<Component> owner;
        std::function<void()> step;
    };
    std::vector<AfterStep> _afterSteps;
};

}  // namespace engine
