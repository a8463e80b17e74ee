/*
 * Starts SDL's video, opens one window with a GL context, and passes SDL's event queue on to the
 * game's input. The constructor runs Open, which sets the mode once both window and context exist;
 * until then it stays Null, and PumpEvents and Present return at once. In a running frame
 * PumpEvents offers events to the overlay before the translator, and Present draws the overlay and
 * swaps the buffers. The destructor takes down whatever Open got as far as making, newest first.
 */
#include "engine/window/Window.h"

#include "engine/input/InputState.h"
#include "engine/window/DevOverlay.h"
#include "engine/window/NativeWindow.h"
#include "engine/window/SdlEventTranslator.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// SDL counts the starts of each subsystem, so the destructor must quit with this same mask.
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Sets an environment variable for the length of a scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may not survive the set on the
        // next line.
        if (const char* old = SDL_getenv(name)) _old = old;
        SDL_setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again rather than left empty; SDL can tell
        // the two apart.
        if (_old) SDL_setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive the scope; a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

struct Window::Impl {
    void Open(const WindowSettings& settings);
    void Fail(const std::string& what);
    void UpdateSize();

    // Stays Null until the last steps of Open, so a failed opening reads as Null without further
    // handling.
    WindowMode mode = WindowMode::Null;
    NativeWindow native;
    // Kept apart from the mode: Open can fail after SDL has started, and SDL must still be quit
    // then.
    bool sdlStarted = false;
    int width = 0;
    int height = 0;
    Vector2 pixelScale{1.0f, 1.0f};
    bool quit = false;
    std::string error;
    std::unique_ptr<DevOverlay> overlay;
    SdlEventTranslator events;
};

// Each failure returns early and leaves what was already made in native, for the destructor to
// release.
void Window::Impl::Open(const WindowSettings& settings) {
    // We turn mouse clicks into touch pointer 0 ourselves; SDL's emulation either way would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const bool offscreen = settings.mode == WindowMode::Offscreen;
    {
        // Without a display SDL must be told to go offscreen, or it looks for one and complains.
        std::optional<ScopedEnv> driver;
        // The override lasts to the end of this block, which covers SDL's start, where the driver
        // is chosen.
        if (offscreen) driver.emplace("SDL_VIDEODRIVER", "offscreen");
        if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
            Fail(std::string("SDL video does not start: ") + SDL_GetError());
            return;
        }
    }
    sdlStarted = true;
    // With no display SDL falls back to drawing offscreen: a desktop window there would run unseen.
    const std::string_view videoDriver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (videoDriver == "offscreen" || videoDriver == "dummy")) {
        Fail("no display to open a window on");
        return;
    }
    // These must be set before the window is created, since SDL chooses its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // High DPI lets the drawable have more pixels than the window has coordinates, which is why
    // pixelScale exists.
    const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    native.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
    if (native.window == nullptr) {
        Fail(std::string("no window: ") + SDL_GetError());
        return;
    }
    native.context = SDL_GL_CreateContext(native.window);
    if (native.context == nullptr || SDL_GL_MakeCurrent(native.window, native.context) != 0) {
        Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        return;
    }
    SDL_GL_SetSwapInterval(!offscreen && settings.vsync ? 1 : 0);
    // From here on the window counts as running; the overlay comes after it because it is built on
    // the finished window and context.
    mode = settings.mode;
    UpdateSize();
    if (!offscreen && settings.devOverlay) overlay.reset(new DevOverlay(native));
}

void Window::Impl::Fail(const std::string& what) {
    error = what;
    platform::Log::Error("window: " + what);
}

void Window::Impl::UpdateSize() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(native.window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(native.window, &width, &height);
    // A window of 1280x720 with a drawable of 2560x1440 gives a scale of 2 by 2. With a zero
    // window size the last scale stays, which avoids dividing by zero.
    if (windowWidth > 0 && windowHeight > 0) {
        pixelScale = {static_cast<float>(width) / windowWidth, static_cast<float>(height) / windowHeight};
    }
}

Window::Window(const WindowSettings& settings) : _impl(std::make_unique<Impl>()) {
    // Without a drawable to measure, in Null mode or after a failed opening, these requested sizes
    // are what Width and Height report.
    _impl->width = settings.width;
    _impl->height = settings.height;
    if (settings.mode != WindowMode::Null) _impl->Open(settings);
}

Window::~Window() {
    Impl& w = *_impl;
    // The overlay was built on the window and context, so it goes while both still exist.
    w.overlay.reset();
    if (w.native.context != nullptr) SDL_GL_DeleteContext(w.native.context);
    if (w.native.window != nullptr) SDL_DestroyWindow(w.native.window);
    if (w.sdlStarted) SDL_QuitSubSystem(SUBSYSTEMS);
}

WindowMode Window::Mode() const { return _impl->mode; }

bool Window::HasGl() const { return _impl->mode != WindowMode::Null; }

const std::string& Window::Error() const { return _impl->error; }

int Window::Width() const { return _impl->width; }

int Window::Height() const { return _impl->height; }

void Window::PumpEvents(InputState& input) {
    Impl& w = *_impl;
    if (w.mode == WindowMode::Null) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (w.overlay) w.overlay->ProcessEvent(&event);
        if (event.type == SDL_QUIT) {
            w.quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // Keeps the pixel size and scale in step before later events in the queue are
            // translated with them.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.UpdateSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) w.events.ReleaseAll(input);
        } else {
            // SDL numbers motion, button down, button up and wheel in a row, so a range test
            // covers all four.
            const bool mouse = event.type >= SDL_MOUSEMOTION && event.type <= SDL_MOUSEWHEEL;
            const bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
            // A press on the overlay is the overlay's; releases still reach the game so nothing sticks.
            const bool taken = w.overlay && event.type != SDL_MOUSEBUTTONUP && event.type != SDL_KEYUP &&
                               ((mouse && w.overlay->WantsMouse()) || (key && w.overlay->WantsKeyboard()));
            if (!taken) {
                const Vector2 drawable{static_cast<float>(w.width), static_cast<float>(w.height)};
                w.events.Translate(event, input, w.pixelScale, drawable);
            }
        }
    }
}

bool Window::QuitRequested() const { return _impl->quit; }

void Window::RequestQuit() { _impl->quit = true; }

void Window::Present() {
    Impl& w = *_impl;
    if (w.mode == WindowMode::Null) return;
    // Has to come before the swap, or the overlay would miss the frame being shown.
    if (w.overlay) w.overlay->Render();
    SDL_GL_SwapWindow(w.native.window);
}

DevOverlay* Window::Overlay() { return _impl->overlay.get(); }

}  // namespace engine
