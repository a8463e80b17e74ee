#pragma once

#include <array>
#include <functional>
#include <memory>

namespace engine {

class DevUi;
struct NativeWindow;

// The developer overlay on a desktop window: a frame-time graph and whatever debug panel the
// game draws through its hook. Made by the Window; there is none headless. Hidden at first: F1 or
// SetVisible shows it.
class DevOverlay {
public:
    using DrawHook = std::function<void(DevUi&)>;
    static constexpr size_t FRAME_HISTORY = 120;

    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // The game's debug panel, called once a frame while the overlay is visible; empty for none.
    void SetDrawHook(DrawHook hook) { _hook = std::move(hook); }
    // Shows or hides the whole overlay.
    void SetVisible(bool visible) { _visible = visible; }
    bool Visible() const { return _visible; }
    // Records one frame's duration in seconds for the graph.
    void RecordFrameTime(float seconds);
    // True while the overlay uses the mouse, so the game should not see it as a touch.
    bool WantsMouse() const;
    // True while the overlay uses the keyboard.
    bool WantsKeyboard() const;

private:
    friend class Window;
    struct Impl;

    explicit DevOverlay(const NativeWindow& native);
    // Feeds one SDL event (an SDL_Event) to the overlay.
    void ProcessEvent(const void* sdlEvent);
    // Draws the overlay over the current frame.
    void Render();
    void DrawFrameTimes() const;

    std::unique_ptr<Impl> _impl;
    DrawHook _hook;
    bool _visible = false;
    std::array<float, FRAME_HISTORY> _frameMs{};
    size_t _nextFrame = 0;
};

}  // namespace engine
