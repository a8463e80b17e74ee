#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class CanvasGroup;
class RectTransform;

// A list whose elements (the children of its content) can be dragged out and dropped into it or
// into another list. A drag takes the element out (removed notice, with its former index) and
// carries it over everything; a drop on a list that accepts drops puts it in at the pointer (added
// notice, with its new index), also within the same list; a drop anywhere else returns it to
// where it came from (and tells that list it was added back).
class ReorderableList : public Component, public DragHandler {
public:
    bool IsDraggable() const { return _isDraggable; }
    void SetDraggable(bool draggable) { _isDraggable = draggable; }
    bool IsDropable() const { return _isDropable; }
    void SetDropable(bool dropable) { _isDropable = dropable; }
    RectTransform* Content() const;
    // Element and index, after the change.
    WiredEvent<GameObject*, int>& OnElementRemoved() { return _onElementRemoved; }
    WiredEvent<GameObject*, int>& OnElementAdded() { return _onElementAdded; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    static void Describe(TypeBuilder<ReorderableList>& t);

private:
    struct ElementLayout;

    // The child of the content under a screen point, or null.
    GameObject* ElementAt(Vector2 screen) const;
    // Where an element dropped at a screen point goes among the active children.
    int InsertIndexAt(Vector2 screen) const;
    // Puts an element in at an index among the active children, with its layout from before the drag.
    void Insert(GameObject& element, int index, const ElementLayout& layout);
    void Follow(Vector2 screen) const;
    void LiftOut(GameObject& element);

    Ref<RectTransform> _content;  // empty: its own rect
    bool _isDraggable = true;
    bool _isDropable = true;
    WiredEvent<GameObject*, int> _onElementRemoved;
    WiredEvent<GameObject*, int> _onElementAdded;

    bool _vertical = false;  // elements run top to bottom (else left to right, row by row)

    // The element being dragged and what it had before the drag.
    Ref<GameObject> _dragged;
    int _originIndex = -1;
    Ref<CanvasGroup> _draggedGroup;
    bool _draggedBlockedRaycasts = true;
    struct ElementLayout {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
    };
    ElementLayout _savedLayout;
};

}  // namespace engine::ui
