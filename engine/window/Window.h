#pragma once

#include <memory>
#include <string>

namespace engine {

class DevOverlay;
class InputState;

enum class WindowMode {
    Null,       // no SDL at all: tests and ordinary headless runs
    Offscreen,  // SDL's offscreen driver with a GL context: headless runs that need a picture
    Desktop,    // a resizable window with GL and the developer overlay; the mouse acts as touch
};

struct WindowSettings {
    WindowMode mode = WindowMode::Null;
    int width = 1280;  // pixels
    int height = 720;  // pixels
    std::string title = "Brindlewick";
    bool vsync = true;       // desktop only
    bool devOverlay = true;  // desktop only
};

// The game's window and GL context, or their absence. One at a time per process. Destroy the GL
// renderer before its window.
class Window {
public:
    // Opens the window; on failure it logs why, keeps the reason in Error() and runs as Null.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The mode actually running (Null when opening failed).
    WindowMode Mode() const;
    // True when a GL context is current on the opening thread.
    bool HasGl() const;
    // Why opening failed; empty when it did not.
    const std::string& Error() const;
    // Drawable size in pixels (what the renderer and touches use).
    int Width() const;
    int Height() const;
    // Reads pending SDL events into input; call after input.BeginFrame(). Null mode reads none.
    void PumpEvents(InputState& input);
    // True once the window was closed or RequestQuit was called.
    bool QuitRequested() const;
    // Asks the frame loop to end, as closing the window does.
    void RequestQuit();
    // Draws the developer overlay over the frame and shows the frame. Take screenshots before this.
    void Present();
    // The developer overlay; null unless a desktop window with devOverlay on.
    DevOverlay* Overlay();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
