#pragma once

// Internal to engine/window: includes SDL.
#include "engine/math/Vector2.h"

#include <SDL.h>

#include <map>

namespace engine {

class InputState;

// Turns SDL input events into InputState calls. The mouse's left button is touch pointer 0;
// real fingers get the lowest free pointer ids. SDL's own mouse/touch emulation is switched off
// (see Window), and emulated events that slip through are dropped, so nothing arrives twice.
class SdlEventTranslator {
public:
    // pixelScale: drawable pixels per window coordinate; drawable: its size in pixels.
    void Translate(const SDL_Event& event, InputState& input, Vector2 pixelScale, Vector2 drawable);
    // Lets go of everything held, for when the window loses focus and the ups would never come.
    void ReleaseAll(InputState& input);

private:
    void Mouse(const SDL_Event& event, InputState& input, Vector2 pixelScale);
    void Finger(const SDL_Event& event, InputState& input, Vector2 drawable);
    void Key(const SDL_Event& event, InputState& input);
    int FreePointer() const;

    struct HeldFinger {
        int pointer = 0;
        Vector2 position;
    };

    std::map<SDL_FingerID, HeldFinger> _fingers;
    bool _mouseDown = false;
    Vector2 _mousePosition;
};

}  // namespace engine
