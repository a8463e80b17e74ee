/*
 * Carries an element from one list to another, or back. OnBeginDrag notes the element's index and
 * LiftOut saves its layout and hangs it under the top canvas; Follow then keeps it at the pointer
 * until OnEndDrag picks a target and Insert restores the layout. The drag state stays in the list
 * the element came from, even when another list receives it. Indices count active children, not
 * sibling positions.
 */
#include "engine/ui/ReorderableList.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventRouter.h"
#include "engine/ui/UiService.h"

namespace engine::ui {
namespace {

// The top-most canvas above an object: dragged elements are carried there, over everything.
Transform* CanvasRoot(Transform& from) {
    Transform* root = nullptr;
    for (Transform* t = &from; t; t = t->Parent()) {
        // The walk goes on after a match, so the outermost canvas wins; null when there is none.
        if (t->Owner().GetComponent<Canvas>()) root = t;
    }
    return root;
}

GameObject* HitObject(Vector2 screen) {
    const HitEntry* hit = Runtime::Get().Service<UiService>()->HitTest(screen);
    return hit && hit->receivesInput ? hit->object : nullptr;
}

Vector2 Centre(const RectTransform& rect) {
    const RectF r = rect.ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

RectTransform* ReorderableList::Content() const {
    RectTransform* content = _content.Get();
    return content ? content : Owner().GetComponent<RectTransform>();
}

GameObject* ReorderableList::ElementAt(Vector2 screen) const {
    const RectTransform* content = Content();
    GameObject* hit = HitObject(screen);
    if (!content || !hit) return nullptr;
    // Climbs from the object hit to the direct child of the content, so a hit on something nested
    // in an element yields the whole element. A hit on the content itself or outside it runs off
    // the top and gives null.
    for (Transform* t = &hit->GetTransform(); t; t = t->Parent()) {
        if (t->Parent() == &content->GetTransform()) return &t->Owner();
    }
    return nullptr;
}

int ReorderableList::InsertIndexAt(Vector2 screen) const {
    const RectTransform* content = Content();
    if (!content) return 0;
    int index = 0;
    int nearest = -1;
    float nearestDistance = 0.0f;
    bool after = false;
    for (const Transform* child : content->GetTransform().Children()) {
        const GameObject& element = child->Owner();
        const auto* rect = element.GetComponent<RectTransform>();
        // Skipped children do not advance the index, so the result is not a sibling index.
        if (!element.ActiveSelf() || !rect) continue;
        const Vector2 centre = Centre(*rect);
        const float distance = Vector2::Distance(centre, screen);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
            // With centres at x 50, 150 and 250 in one row, a pointer at 170 is nearest to index 1
            // and past its centre, giving 2; at 140 it gives 1.
            after = _vertical ? screen.y > centre.y : screen.x > centre.x;
        }
        ++index;
    }
    return nearest < 0 ? 0 : nearest + (after ? 1 : 0);
}

void ReorderableList::Insert(GameObject& element, int index, const ElementLayout& layout) {
    RectTransform* content = Content();
    if (!content) return;
    Transform& parent = content->GetTransform();
    element.GetTransform().SetParent(&parent, false);
    int active = 0;
    // The last place is the default, used when the index is not below the number of other active
    // children.
    int sibling = parent.ChildCount() - 1;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const GameObject& child = parent.GetChild(i)->Owner();
        // The element is already a child by now and must not count itself.
        if (&child == &element || !child.ActiveSelf()) continue;
        // Turns the active index into a sibling index: with an inactive child followed by two
        // active ones, index 1 stops at sibling 2.
        if (active++ == index) {
            sibling = i;
            break;
        }
    }
    element.GetTransform().SetSiblingIndex(sibling);
    // Undoes the fixed-size, top-left anchored layout that LiftOut gave the element for the drag.
    if (auto* rect = element.GetComponent<RectTransform>()) {
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.sizeDelta);
    }
}

void ReorderableList::LiftOut(GameObject& element) {
    RectTransform& rect = RectTransform::Require(element);
    // Must be read before the setters below overwrite these values.
    _savedLayout = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.SizeDelta()};
    // The laid-out size, not the size delta: once both anchors meet, the delta is the whole size.
    // An element stretched to 180 with a delta of -20 needs 180 here to keep its size.
    const Vector2 size = rect.Size();
    if (Transform* root = CanvasRoot(element.GetTransform())) {
        element.GetTransform().SetParent(root, false);
        element.GetTransform().SetAsLastSibling();
    }
    // Anchored at the parent's top-left, the anchored position equals a point in the parent's
    // local units, which is what Follow writes. The centred pivot puts the element's middle at the
    // pointer.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // The element must not hide the list it is dropped on from the pointer.
    CanvasGroup* group = element.GetComponent<CanvasGroup>();
    if (!group) group = &element.AddComponent<CanvasGroup>();
    // Remembered so that OnEndDrag can put back the former setting, which may have been false.
    _draggedBlockedRaycasts = group->BlocksRaycasts();
    group->SetBlocksRaycasts(false);
    _draggedGroup = group;
}

void ReorderableList::Follow(Vector2 screen) const {
    GameObject* element = _dragged.Get();
    if (!element) return;
    const Transform* parent = element->GetTransform().Parent();
    const auto* parentRect = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
    auto* rect = element->GetComponent<RectTransform>();
    if (parentRect && rect) rect->SetAnchoredPosition(parentRect->ScreenToLocal(screen));
}

void ReorderableList::OnBeginDrag(const PointerEventData& data) {
    if (!_isDraggable) return;
    // Uses the point where the pointer went down, since by the time a drag begins it has moved and
    // may be over a neighbour.
    GameObject* element = ElementAt(data.pressPosition);
    if (!element) return;
    _originIndex = 0;
    // Counted before LiftOut takes the element out of the content. Content() is not null here, as
    // ElementAt found an element through it.
    for (const Transform* child : Content()->GetTransform().Children()) {
        if (&child->Owner() == element) break;
        if (child->Owner().ActiveSelf()) ++_originIndex;
    }
    _dragged = element;
    LiftOut(*element);
    Follow(data.position);
    _onElementRemoved.Invoke(element, _originIndex);
}

void ReorderableList::OnDrag(const PointerEventData& data) { Follow(data.position); }

void ReorderableList::OnEndDrag(const PointerEventData& data) {
    GameObject* element = _dragged.Get();
    // Cleared up front, so each way out below leaves no drag in progress.
    _dragged.Reset();
    if (!element) return;
    // Looked for while the element still lets touches through to what lies under it.
    ReorderableList* target = UiEventRouter::FindHandler<ReorderableList>(HitObject(data.position));
    if (CanvasGroup* group = _draggedGroup.Get()) group->SetBlocksRaycasts(_draggedBlockedRaycasts);
    _draggedGroup.Reset();
    // The target may be this same list, which then has to accept drops like any other.
    if (!target || !target->_isDropable) {
        // Refused: back where it came from.
        Insert(*element, _originIndex, _savedLayout);
        _onElementAdded.Invoke(element, _originIndex);
        return;
    }
    // Computed while the element is still outside the content, so it is not counted. Dragging A
    // out of A, B, C and dropping it just past B gives index 1 among B, C, hence B, A, C.
    const int index = target->InsertIndexAt(data.position);
    target->Insert(*element, index, _savedLayout);
    // The receiving list sends this notice, while the removed notice came from the list where the
    // drag began.
    target->_onElementAdded.Invoke(element, index);
}

void ReorderableList::Describe(TypeBuilder<ReorderableList>& t) {
    t.Field("_content", &ReorderableList::_content)
        .Field("_isDraggable", &ReorderableList::_isDraggable)
        .Field("_isDropable", &ReorderableList::_isDropable)
        .Field("_vertical", &ReorderableList::_vertical)
        .Field("_onElementRemoved", &ReorderableList::_onElementRemoved)
        .Field("_onElementAdded", &ReorderableList::_onElementAdded);
}

}  // namespace engine::ui
