#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

// Scrolls its content (kept at the viewport's top-left, moved by its anchored position) by drags
// and the wheel, with inertia, never past the content's edges. Normalised positions: horizontal
// 0 shows the left edge and 1 the right; vertical 1 shows the top and 0 the bottom. Put a
// RectMask on the viewport to clip the content.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    // Stops the inertia.
    void StopMovement() { _velocity = {}; }

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    static void Describe(TypeBuilder<ScrollRect>& t);

private:
    RectTransform* Viewport() const;
    // How far the content may move: 0 down to minus this, canvas units.
    Vector2 Range() const;
    void MoveTo(Vector2 offset);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;  // empty: its own rect
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;  // speed kept after a second
    float _scrollSensitivity = 40.0f;  // canvas units per wheel step

    Vector2 _velocity;  // canvas units per second
    bool _dragging = false;
};

}  // namespace engine::ui
