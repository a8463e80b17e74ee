#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // moved this frame
    Stationary,  // held without moving this frame
    Ended,       // lifted; seen for exactly one frame
};

// One finger on the screen. Positions are screen pixels with y from the top.
struct Touch {
    int fingerId = 0;  // the mouse is 0
    Vector2 position;
    Vector2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerEventType { Down, Up, Drag, Scroll };

// What the UI hears, in the order it happened during the frame.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    int pointerId = 0;
    Vector2 position;  // screen pixels, y from the top
    Vector2 delta;     // Drag: moved by, pixels; Scroll: wheel steps (y up is away from the user)
};

}  // namespace engine
