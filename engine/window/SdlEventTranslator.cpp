/*
 * Turns SDL mouse, finger and key events into touches, scrolls and keys on an InputState.
 * Translate sorts events by type; the mouse and finger paths scale positions to drawable pixels
 * and remember what is held. FreePointer uses that memory to hand out pointer ids, and ReleaseAll
 * uses it to end the touches still down.
 */
#include "engine/window/SdlEventTranslator.h"

#include "engine/input/InputState.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Maps by scancode, the key's place on the board, so W, A, S and D keep their positions on other
// keyboard layouts; a key outside the list gives nullopt, which Key drops.
std::optional<InputKey> KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A: return InputKey::A;
        case SDL_SCANCODE_D: return InputKey::D;
        case SDL_SCANCODE_W: return InputKey::W;
        case SDL_SCANCODE_S: return InputKey::S;
        case SDL_SCANCODE_LEFT: return InputKey::LeftArrow;
        case SDL_SCANCODE_RIGHT: return InputKey::RightArrow;
        case SDL_SCANCODE_UP: return InputKey::UpArrow;
        case SDL_SCANCODE_DOWN: return InputKey::DownArrow;
        case SDL_SCANCODE_ESCAPE: return InputKey::Escape;
        case SDL_SCANCODE_U: return InputKey::U;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, InputState& input, Vector2 pixelScale, Vector2 drawable) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: Mouse(event, input, pixelScale); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(event, input, drawable); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(event, input); break;
        default: break;
    }
}

void SdlEventTranslator::ReleaseAll(InputState& input) {
    if (_mouseDown) input.TouchUp(InputState::MOUSE_POINTER, _mousePosition);
    _mouseDown = false;
    // Each touch ends at its last known position, since there is no event here to give one.
    for (const auto& [finger, held] : _fingers) input.TouchUp(held.pointer, held.position);
    _fingers.clear();
    for (int key = 0; key < static_cast<int>(InputKey::COUNT); ++key) input.SetKey(static_cast<InputKey>(key), false);
}

void SdlEventTranslator::Mouse(const SDL_Event& event, InputState& input, Vector2 pixelScale) {
    if (event.type == SDL_MOUSEWHEEL) {
        // SDL also makes mouse events out of touches; those are skipped because Finger handles the
        // touch itself.
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Scroll(_mousePosition, Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
        return;
    }
    const bool motion = event.type == SDL_MOUSEMOTION;
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    const Vector2 position = motion ? Vector2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}
                                    : Vector2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    // Window units become pixels: at a scale of 2, 100, 50 turns into 200, 100. It is stored even
    // with no button down, since Scroll needs it.
    _mousePosition = {position.x * pixelScale.x, position.y * pixelScale.y};
    if (motion) {
        if (_mouseDown) input.TouchMove(InputState::MOUSE_POINTER, _mousePosition);
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        input.SetKey(InputKey::MouseRight, event.type == SDL_MOUSEBUTTONDOWN);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (_mouseDown) input.TouchDown(InputState::MOUSE_POINTER, _mousePosition);
        else input.TouchUp(InputState::MOUSE_POINTER, _mousePosition);
    }
}

void SdlEventTranslator::Finger(const SDL_Event& event, InputState& input, Vector2 drawable) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The mirror case: touches SDL made from the mouse already came through Mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives fingers as fractions of the window, so 0.5 on a drawable 1920 wide is 960.
    const Vector2 position{finger.x * drawable.x, finger.y * drawable.y};
    if (event.type == SDL_FINGERDOWN) {
        const int pointer = FreePointer();
        _fingers[finger.fingerId] = {pointer, position};
        input.TouchDown(pointer, position);
        return;
    }
    const auto found = _fingers.find(finger.fingerId);
    // A finger with no recorded press, such as one cleared by ReleaseAll, is ignored until it goes
    // down again.
    if (found == _fingers.end()) return;
    found->second.position = position;
    if (event.type == SDL_FINGERMOTION) {
        input.TouchMove(found->second.pointer, position);
    } else {
        input.TouchUp(found->second.pointer, position);
        _fingers.erase(found);
    }
}

void SdlEventTranslator::Key(const SDL_Event& event, InputState& input) {
    if (event.key.repeat != 0) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Back is a single press with no held state, so its release is swallowed.
    if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        if (down) input.PressBack();
        return;
    }
    if (const std::optional<InputKey> key = KeyFor(event.key.keysym.scancode)) input.SetKey(*key, down);
}

// The lowest pointer id no finger holds; 0 is the mouse's while its button is down.
int SdlEventTranslator::FreePointer() const {
    const auto taken = [this](int pointer) {
        return std::any_of(_fingers.begin(), _fingers.end(), [pointer](const auto& f) { return f.second.pointer == pointer; });
    };
    // With the mouse down and fingers on 1 and 2, the next gets 3; once the finger on 1 lifts, 1
    // is free again.
    int pointer = _mouseDown ? 1 : 0;
    while (taken(pointer)) ++pointer;
    return pointer;
}

}  // namespace engine
