#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// One pointer event as a control hears it. Positions are screen pixels, y from the top.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // moved since the last drag event
    Vector2 pressPosition;  // where the pointer went down
    Vector2 scroll;         // wheel steps, for scroll events
};

// A control that hears presses. The control that got the down also gets the up; a click is an up
// over the same control that got the down, with no drag begun in between.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

// A control that can be dragged: it gets the drags of a pointer that went down on it or below it,
// once the pointer has moved past the drag threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

// A control that takes what is dropped on it at the end of a drag (before the drag's end notice).
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData&) {}
};

// A control that hears the mouse wheel over it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine::ui
