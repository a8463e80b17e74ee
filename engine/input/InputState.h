#pragma once

#include "engine/input/Touch.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys the game reads (through axes and the back key); the window maps real keys onto these.
// U and the right mouse button (held like a key) steer the developers' free-look camera.
enum class InputKey { A, D, W, S, LeftArrow, RightArrow, UpArrow, DownArrow, Escape, U, MouseRight, COUNT };

// The input the game reads each frame, filled by the window's event pump or by a script or test.
// The mouse is touch pointer 0 while its left button is held. Call BeginFrame before filling a frame.
class InputState {
public:
    static constexpr int MOUSE_POINTER = 0;
    static constexpr std::string_view HORIZONTAL = "Horizontal";
    static constexpr std::string_view VERTICAL = "Vertical";

    // Starts a frame: ended touches leave, the rest turn stationary, went-down / went-up flags,
    // the back press and pointer events clear, and taps from last frame release.
    void BeginFrame();

    // Fingers on the screen now, ended ones of this frame included.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // A touch by index, 0..TouchCount()-1.
    const Touch& GetTouch(int index) const { return _touches[static_cast<size_t>(index)]; }
    // All touches, as GetTouch gives them.
    std::span<const Touch> Touches() const { return _touches; }
    // Down, up, drag and scroll events of this frame, in order.
    std::span<const PointerEvent> PointerEvents() const { return _pointerEvents; }

    // A finger (or the mouse, id 0) goes down at a point in screen pixels. A finger already down just moves.
    void TouchDown(int fingerId, Vector2 position);
    // A finger moves to a point; ignored for a finger that is not down.
    void TouchMove(int fingerId, Vector2 position);
    // A finger lifts at a point. One that went down this same frame still shows Began now and Ended next frame.
    void TouchUp(int fingerId, Vector2 position);
    // The wheel turns over a point; amount in wheel steps.
    void Scroll(Vector2 position, Vector2 amount);

    // -1..1: the value last set, plus the keyboard for Horizontal and Vertical, clamped.
    float GetAxis(std::string_view name) const;
    // Sets an axis (clamped to -1..1); it keeps the value until set again.
    void SetAxis(std::string_view name, float value);

    // Held now.
    bool GetButton(std::string_view name) const;
    // Went down this frame.
    bool GetButtonDown(std::string_view name) const;
    // Went up this frame.
    bool GetButtonUp(std::string_view name) const;
    // Presses or releases a button.
    void SetButton(std::string_view name, bool held);
    // Presses a button now and releases it at the next frame, as a tap does.
    void TapButton(std::string_view name);

    // Presses or releases a key; pressing Escape is the back key.
    void SetKey(InputKey key, bool held);
    // Held now.
    bool GetKey(InputKey key) const { return _keys[static_cast<size_t>(key)]; }
    // The back key went down this frame.
    bool BackPressed() const { return _backPressed; }
    // Presses the back key for this frame.
    void PressBack() { _backPressed = true; }

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        bool releaseNextFrame = false;
    };

    Touch* FindTouch(int fingerId);
    // Ended, or lifted in its first frame and waiting to show Ended.
    bool IsLifted(const Touch& touch) const;
    const Button* FindButton(std::string_view name) const;
    float KeyAxis(InputKey negative, InputKey negativeAlt, InputKey positive, InputKey positiveAlt) const;

    std::vector<Touch> _touches;
    std::vector<int> _endNextFrame;  // finger ids
    std::vector<PointerEvent> _pointerEvents;
    std::map<std::string, float, std::less<>> _axes;
    std::map<std::string, Button, std::less<>> _buttons;
    std::array<bool, static_cast<size_t>(InputKey::COUNT)> _keys{};
    bool _backPressed = false;
};

}  // namespace engine
