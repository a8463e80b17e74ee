/*
 * Scrolls by moving the content's anchored position, which runs from 0 at the top-left down to
 * minus Range at the far edges. Drags, the wheel, inertia and the normalised setters all go
 * through MoveTo, which clamps to that span. A drag also records a velocity, which LateUpdate
 * spends after release. Awake sets the top-left anchors and pivot that this arithmetic relies on.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* ScrollRect::Viewport() const {
    RectTransform* viewport = _viewport.Get();
    return viewport ? viewport : Owner().GetComponent<RectTransform>();
}

Vector2 ScrollRect::Range() const {
    const RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    // Content smaller than the viewport gives 0, not a negative range, so that axis stays at
    // offset 0.
    return {std::max(0.0f, content->Size().x - viewport->Size().x), std::max(0.0f, content->Size().y - viewport->Size().y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const RectTransform* content = _content.Get();
    if (!content) return {};
    const Vector2 range = Range();
    const Vector2 offset = content->AnchoredPosition();
    // Vertical is flipped: with a range of 300, an offset of -75 reads as 0.75. An axis with no
    // range reads as its start, left or top.
    return {range.x > 0.0f ? -offset.x / range.x : 0.0f, range.y > 0.0f ? 1.0f + offset.y / range.y : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Vector2 range = Range();
    // The reverse of NormalizedPosition: a vertical 0.75 over a range of 300 gives -75.
    MoveTo({-std::clamp(position.x, 0.0f, 1.0f) * range.x, -(1.0f - std::clamp(position.y, 0.0f, 1.0f)) * range.y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::MoveTo(Vector2 offset) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 range = Range();
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current value, whichever caller asks for the move.
    content->SetAnchoredPosition({_horizontal ? std::clamp(offset.x, -range.x, 0.0f) : current.x,
                                  _vertical ? std::clamp(offset.y, -range.y, 0.0f) : current.y});
}

void ScrollRect::Awake() {
    // The content hangs from the viewport's top-left; its position is the scroll offset.
    if (RectTransform* content = _content.Get()) {
        content->SetAnchorMin({0.0f, 0.0f});
        content->SetAnchorMax({0.0f, 0.0f});
        content->SetPivot({0.0f, 0.0f});
    }
}

void ScrollRect::LateUpdate() {
    if (_dragging || !_inertia || (_velocity.x == 0.0f && _velocity.y == 0.0f)) return;
    RectTransform* content = _content.Get();
    if (!content) return;
    // Unscaled time keeps the glide independent of the game's time scale.
    const float dt = Runtime::Get().GetTime().UnscaledDeltaTime();
    MoveTo(content->AnchoredPosition() + _velocity * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: two half-second frames
    // at 0.135 each keep about 0.367, together the same 0.135 as one full second.
    _velocity *= std::pow(_decelerationRate, dt);
    // The decay alone would only approach zero, so speeds under one unit per second are cut to a
    // stop.
    if (_velocity.Magnitude() < 1.0f) _velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    // Grabbing the content ends a glide still under way.
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    const UiMapping& toScreen = viewport->ToScreen();
    // Pixels become canvas units: at a scale of 2, a move of 10 pixels is 5 units.
    const Vector2 delta{data.delta.x / toScreen.scale.x, data.delta.y / toScreen.scale.y};
    MoveTo(content->AnchoredPosition() + delta);
    const float dt = Runtime::Get().GetTime().UnscaledDeltaTime();
    // Each drag event replaces the velocity, so the last one sets the glide: 5 units in 0.02 s
    // give 250 per second. A zero dt keeps the previous value.
    if (dt > 0.0f) _velocity = delta / dt;
}

// The velocity is kept, which lets LateUpdate carry on from here.
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // Wheel away from the user scrolls up (towards the top and the left).
    const Vector2 step = _vertical ? Vector2{0.0f, data.scroll.y} : Vector2{data.scroll.y, 0.0f};
    // At a sensitivity of 40, one positive wheel step takes an offset of -100 to -60, nearer the
    // start.
    MoveTo(content->AnchoredPosition() + step * _scrollSensitivity);
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("_content", &ScrollRect::_content)
        .Field("_viewport", &ScrollRect::_viewport)
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical)
        .Field("_inertia", &ScrollRect::_inertia)
        .Field("_decelerationRate", &ScrollRect::_decelerationRate)
        .Field("_scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

}  // namespace engine::ui
