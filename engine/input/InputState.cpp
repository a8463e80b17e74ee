/*
 * Turns raw presses, moves and releases into input that can be polled once per frame. Touches
 * carry a phase each, and the touch calls also append to an ordered list of pointer events.
 * BeginFrame ages touches and buttons by one frame and drops the old events, so it has to run
 * before a frame's input is fed in. Releases that come too soon to be seen are parked in
 * _endNextFrame or releaseNextFrame until the next BeginFrame.
 */
#include "engine/input/InputState.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    // Ended touches go before parked lifts are turned into Ended below; the other way round, a
    // quick tap would be erased without its Ended phase being seen.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) {
        const bool ends = std::find(_endNextFrame.begin(), _endNextFrame.end(), touch.fingerId) != _endNextFrame.end();
        touch.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
    }
    _endNextFrame.clear();
    _pointerEvents.clear();
    for (auto& [name, button] : _buttons) {
        button.down = false;
        button.up = false;
        // A parked tap release comes after the flags are cleared, so up stays true for this frame.
        if (button.releaseNextFrame) {
            button.releaseNextFrame = false;
            button.held = false;
            button.up = true;
        }
    }
    _backPressed = false;
}

void InputState::TouchDown(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (touch != nullptr && touch->phase != TouchPhase::Ended) {
        // Lifted and pressed again within its first frame: it stays down.
        if (std::erase(_endNextFrame, fingerId) > 0) _pointerEvents.push_back({PointerEventType::Down, fingerId, position, {}});
        // Has to follow the erase above: while the finger is still in _endNextFrame, TouchMove
        // takes it as lifted and ignores the move.
        TouchMove(fingerId, position);
        return;
    }
    // A finger pressed again in the frame its last touch ended takes that touch's place.
    if (touch != nullptr) *touch = {fingerId, position, {}, TouchPhase::Began};
    else _touches.push_back({fingerId, position, {}, TouchPhase::Began});
    _pointerEvents.push_back({PointerEventType::Down, fingerId, position, {}});
}

void InputState::TouchMove(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr || IsLifted(*touch) || touch->position == position) return;
    const Vector2 delta = position - touch->position;
    // Several moves in a frame add up here while each event keeps its own step: x going 10, 13, 18
    // gives a deltaPosition of 8 and Drag deltas of 3 and 5.
    touch->deltaPosition += delta;
    touch->position = position;
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    _pointerEvents.push_back({PointerEventType::Drag, fingerId, position, delta});
}

void InputState::TouchUp(int fingerId, Vector2 position) {
    // Moves first, so a last change of position is reported as a Drag ahead of the Up.
    TouchMove(fingerId, position);
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr || IsLifted(*touch)) return;
    if (touch->phase == TouchPhase::Began) _endNextFrame.push_back(fingerId);
    else touch->phase = TouchPhase::Ended;
    _pointerEvents.push_back({PointerEventType::Up, fingerId, position, {}});
}

void InputState::Scroll(Vector2 position, Vector2 amount) {
    _pointerEvents.push_back({PointerEventType::Scroll, MOUSE_POINTER, position, amount});
}

float InputState::GetAxis(std::string_view name) const {
    const auto found = _axes.find(name);
    float value = found != _axes.end() ? found->second : 0.0f;
    if (name == HORIZONTAL) value += KeyAxis(InputKey::A, InputKey::LeftArrow, InputKey::D, InputKey::RightArrow);
    if (name == VERTICAL) value += KeyAxis(InputKey::S, InputKey::DownArrow, InputKey::W, InputKey::UpArrow);
    // A set value of 0.5 with D held sums to 1.5 and reads as 1.
    return Mathf::Clamp(value, -1.0f, 1.0f);
}

void InputState::SetAxis(std::string_view name, float value) {
    const float clamped = Mathf::Clamp(value, -1.0f, 1.0f);
    if (const auto found = _axes.find(name); found != _axes.end()) found->second = clamped;
    else _axes.emplace(std::string(name), clamped);
}

bool InputState::GetButton(std::string_view name) const {
    const Button* button = FindButton(name);
    return button != nullptr && button->held;
}

bool InputState::GetButtonDown(std::string_view name) const {
    const Button* button = FindButton(name);
    return button != nullptr && button->down;
}

bool InputState::GetButtonUp(std::string_view name) const {
    const Button* button = FindButton(name);
    return button != nullptr && button->up;
}

void InputState::SetButton(std::string_view name, bool held) {
    auto found = _buttons.find(name);
    if (found == _buttons.end()) found = _buttons.emplace(std::string(name), Button{}).first;
    Button& button = found->second;
    // Cleared before the early return, so pressing a button that is mid-tap turns the tap into a
    // lasting hold.
    button.releaseNextFrame = false;
    if (button.held == held) return;
    button.held = held;
    (held ? button.down : button.up) = true;
}

void InputState::TapButton(std::string_view name) {
    SetButton(name, true);
    // Set after SetButton, which clears it. A button already held gets no new down, yet is still
    // released next frame.
    _buttons.find(name)->second.releaseNextFrame = true;
}

void InputState::SetKey(InputKey key, bool held) {
    bool& state = _keys[static_cast<size_t>(key)];
    if (key == InputKey::Escape && held && !state) PressBack();
    state = held;
}

Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::find_if(_touches.begin(), _touches.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != _touches.end() ? &*found : nullptr;
}

bool InputState::IsLifted(const Touch& touch) const {
    return touch.phase == TouchPhase::Ended ||
           std::find(_endNextFrame.begin(), _endNextFrame.end(), touch.fingerId) != _endNextFrame.end();
}

const InputState::Button* InputState::FindButton(std::string_view name) const {
    const auto found = _buttons.find(name);
    return found != _buttons.end() ? &found->second : nullptr;
}

float InputState::KeyAxis(InputKey negative, InputKey negativeAlt, InputKey positive, InputKey positiveAlt) const {
    // Opposite keys cancel to 0, and two keys for one side count once.
    const bool minus = GetKey(negative) || GetKey(negativeAlt);
    const bool plus = GetKey(positive) || GetKey(positiveAlt);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace engine
