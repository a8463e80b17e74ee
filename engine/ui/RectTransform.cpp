/*
 * Places an element in its parent from anchors, pivot, position and size, and converts between its
 * local units and screen pixels. RectIn works purely from the stored fields, while ScreenRect
 * reads the rect and mapping kept from the last layout, so a field changed since then does not
 * show in it yet.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/TypeBuilder.h"

namespace engine::ui {

Vector2 UiMapping::Inverse(Vector2 screen) const {
    // An axis scaled to zero is divided by 1 instead, which keeps the result finite.
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    return {(screen.x - offset.x) / sx, (screen.y - offset.y) / sy};
}

RectF RectTransform::RectIn(Vector2 parentSize) const {
    const float left = _anchorMin.x * parentSize.x;
    const float top = _anchorMin.y * parentSize.y;
    const float spanX = (_anchorMax.x - _anchorMin.x) * parentSize.x;
    const float spanY = (_anchorMax.y - _anchorMin.y) * parentSize.y;
    // With x anchors 0 and 1, a parent 200 wide, a size delta of -20, pivot 0.5 and position 0,
    // the width is 180, the pivot lands at 100 and the left edge at 10.
    const Vector2 size{spanX + _sizeDelta.x, spanY + _sizeDelta.y};
    const Vector2 pivotAt{left + spanX * _pivot.x + _anchoredPosition.x, top + spanY * _pivot.y + _anchoredPosition.y};
    return {pivotAt.x - size.x * _pivot.x, pivotAt.y - size.y * _pivot.y, size.x, size.y};
}

RectF RectTransform::ScreenRect() const {
    const Vector2 topLeft = _toScreen.Apply({0.0f, 0.0f});
    return {topLeft.x, topLeft.y, _localRect.width * _toScreen.scale.x, _localRect.height * _toScreen.scale.y};
}

bool RectTransform::InputBlockedAt(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        // Ancestors without a RectTransform are passed over, not treated as the end of the chain.
        const auto* rect = t->Owner().GetComponent<RectTransform>();
        if (rect && rect->InputBlocked()) return true;
    }
    return false;
}

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta);
}

}  // namespace engine::ui
