#pragma once

#include "engine/anim/PoseMath.h"
#include "engine/runtime/RuntimeService.h"

#include <vector>

namespace engine {

class Animator;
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
    size_t Count() const { return _animators.size() - _holes; }
    pose::Scratch& Scratch() { return _scratch; }

    void Animate(float seconds) override;

private:
    std::vector<Animator*> _animators;  // a removed animator leaves a hole until the walk ends
    size_t _holes = 0;
    pose::Scratch _scratch;
    bool _walking = false;
};

}  // namespace engine
