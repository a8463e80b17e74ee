#pragma once

// SDL handles shared inside engine/window only; never include this from a public header.
#include <SDL.h>

namespace engine {

struct NativeWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace engine
