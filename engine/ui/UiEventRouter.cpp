/*
 * Turns raw pointer events into handler calls, keeping one record per held pointer id from down to
 * up. Down finds the press and drag targets and stores them as references; Drag and Up use those
 * stored targets wherever the pointer has moved, skipping any that are gone or disabled. Clicks,
 * drops and scrolls also look at what lies under the pointer at that moment.
 */
#include "engine/ui/UiEventRouter.h"

#include "engine/ui/UiLayoutPass.h"

namespace engine::ui {
namespace {

// The handler behind a held reference, while its component still takes events.
template <class T>
T* Live(const Ref<Component>& ref) {
    Component* component = ref.Get();
    return component && component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

template <class T>
Ref<Component> RefTo(T* handler) {
    // Casts sideways from a handler interface to the component that implements it, so the held
    // reference can notice when the component is gone; a null handler stays null through the cast.
    return Ref<Component>(dynamic_cast<Component*>(handler));
}

}  // namespace

bool UiEventRouter::Route(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::Down: return Down(event);
        case PointerEventType::Drag: return Drag(event);
        case PointerEventType::Up: return Up(event);
        case PointerEventType::Scroll: return Scroll(event);
    }
    return false;
}

GameObject* UiEventRouter::TargetAt(Vector2 screen) const {
    const HitEntry* hit = _hitTest(screen);
    // A catcher that takes no input gives null instead of the next one below, so it still shields
    // what it covers.
    return hit && hit->receivesInput ? hit->object : nullptr;
}

PointerEventData UiEventRouter::DataFor(const PointerEvent& event, const Pointer& pointer) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = pointer.pressPosition;
    return data;
}

bool UiEventRouter::Down(const PointerEvent& event) {
    const HitEntry* hit = _hitTest(event.position);
    if (!hit) return false;
    Pointer pointer;
    pointer.pressPosition = pointer.lastPosition = event.position;
    PressHandler* press = nullptr;
    if (hit->receivesInput) {
        press = FindHandler<PressHandler>(hit->object);
        pointer.pressTarget = RefTo(press);
        pointer.dragTarget = RefTo(FindHandler<DragHandler>(hit->object));
    }
    // Stored before the handler runs and even without a press handler, so the pointer counts as
    // held on the UI and a drag handler can still get its drags.
    _pointers[event.pointerId] = pointer;
    if (!press) return false;
    press->OnPointerDown(DataFor(event, pointer));
    return true;
}

bool UiEventRouter::Drag(const PointerEvent& event) {
    const auto found = _pointers.find(event.pointerId);
    if (found == _pointers.end()) return false;
    Pointer& pointer = found->second;
    PointerEventData data = DataFor(event, pointer);
    // Measured from the previous event, which is updated even below the threshold. Pressed at x
    // 100 and moved to 106, then 112, the drag begins at 112 with a delta of 6, not 12.
    data.delta = event.position - pointer.lastPosition;
    pointer.lastPosition = event.position;
    auto* drag = Live<DragHandler>(pointer.dragTarget);
    if (!drag) return false;
    if (!pointer.dragging) {
        if (Vector2::Distance(event.position, pointer.pressPosition) < DRAG_THRESHOLD) return false;
        pointer.dragging = true;
        // Stays false until the release, so returning to the starting point does not bring the
        // click back.
        pointer.eligibleForClick = false;
        drag->OnBeginDrag(data);
    }
    drag->OnDrag(data);
    return true;
}

bool UiEventRouter::Up(const PointerEvent& event) {
    const auto found = _pointers.find(event.pointerId);
    if (found == _pointers.end()) return false;
    const Pointer pointer = found->second;
    // The record is copied and erased before any handler runs, so a handler that calls Reset
    // cannot invalidate the data used below.
    _pointers.erase(found);
    const PointerEventData data = DataFor(event, pointer);
    bool reached = false;
    if (auto* press = Live<PressHandler>(pointer.pressTarget)) {
        press->OnPointerUp(data);
        // A click needs the release to be over the same control; the hit test runs after
        // OnPointerUp and sees its effects.
        if (pointer.eligibleForClick && FindHandler<PressHandler>(TargetAt(event.position)) == press) {
            press->OnPointerClick(data);
        }
        reached = true;
    }
    if (pointer.dragging) {
        // The drop comes before the end of the drag, so the receiver acts while the dragged
        // control has not yet cleaned up.
        if (auto* drop = FindHandler<DropHandler>(TargetAt(event.position))) drop->OnDrop(data);
        if (auto* drag = Live<DragHandler>(pointer.dragTarget)) drag->OnEndDrag(data);
        reached = true;
    }
    return reached;
}

bool UiEventRouter::Scroll(const PointerEvent& event) {
    auto* scroll = FindHandler<ScrollHandler>(TargetAt(event.position));
    if (!scroll) return false;
    PointerEventData data;
    data.pointerId = event.pointerId;
    // A scroll needs no held pointer, so there is no earlier press position to report.
    data.position = data.pressPosition = event.position;
    data.scroll = event.delta;
    scroll->OnScroll(data);
    return true;
}

}  // namespace engine::ui
