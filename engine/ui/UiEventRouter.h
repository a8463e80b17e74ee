#pragma once

#include "engine/input/Touch.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <map>

namespace engine::ui {

struct HitEntry;

// Sends pointer events to controls: a down goes to the nearest press handler at or above the
// top-most touch catcher under the pointer; that control also gets the up and the click, and the
// nearest drag handler gets the drags.
class UiEventRouter {
public:
    // Finds the top-most touch catcher at a screen point; null over nothing.
    using HitTest = std::function<const HitEntry*(Vector2 screen)>;

    static constexpr float DRAG_THRESHOLD = 10.0f;  // screen pixels before a press becomes a drag

    explicit UiEventRouter(HitTest hitTest) : _hitTest(std::move(hitTest)) {}

    // Handles one event; true when it reached a handler (the UI may have changed).
    bool Route(const PointerEvent& event);
    // True while the pointer is held after going down on the UI.
    bool IsPressedOnUi(int pointerId) const { return _pointers.contains(pointerId); }
    // Forgets every held pointer.
    void Reset() { _pointers.clear(); }

    // The nearest enabled component of type T on the object or above it.
    template <class T>
    static T* FindHandler(GameObject* object);

private:
    struct Pointer {
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    bool Down(const PointerEvent& event);
    bool Drag(const PointerEvent& event);
    bool Up(const PointerEvent& event);
    bool Scroll(const PointerEvent& event);
    GameObject* TargetAt(Vector2 screen) const;
    static PointerEventData DataFor(const PointerEvent& event, const Pointer& pointer);

    HitTest _hitTest;
    std::map<int, Pointer> _pointers;
};

template <class T>
T* UiEventRouter::FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(component.get())) return handler;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
