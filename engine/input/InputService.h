#pragma once

#include "engine/input/InputState.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

class Runtime;

// The run's one input state: the window's event pump, script steps and tests fill it between
// frames, and the game reads it during the frame. A new input frame starts after each frame ends.
class InputService : public RuntimeService {
public:
    explicit InputService(Runtime&) {}

    InputState& State() { return _state; }
    void EndFrame() override { _state.BeginFrame(); }

private:
    InputState _state;
};

}  // namespace engine
