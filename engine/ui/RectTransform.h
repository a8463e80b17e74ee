#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// Maps an element's local units (origin at its rect's top-left, y down) to screen pixels.
struct UiMapping {
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
    Vector2 Inverse(Vector2 screen) const;
};

// Where a UI element sits in its parent, in canvas units with y down: anchors and pivot as
// fractions of the parent's rect ((0,0) its top-left), a position of the pivot from its anchor
// point and a size beyond the anchors' span. The object's local scale scales it about its pivot.
// The layout pass of the UI service writes the computed rects every frame.
class RectTransform : public UiBehaviour {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    // The pivot's offset from its anchor point, canvas units.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    // The size beyond the anchors' span, canvas units (the whole size when both anchors meet).
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }

    // The rect this element would take in a parent rect of parentSize (units of the parent).
    RectF RectIn(Vector2 parentSize) const;

    // From the last layout: the rect in its parent's units, the local-to-screen mapping, the
    // rect in screen pixels.
    const RectF& LocalRect() const { return _localRect; }
    Vector2 Size() const { return {_localRect.width, _localRect.height}; }
    const UiMapping& ToScreen() const { return _toScreen; }
    RectF ScreenRect() const;
    // A screen point in this element's local units.
    Vector2 ScreenToLocal(Vector2 screen) const { return _toScreen.Inverse(screen); }

    // Input to this element and everything below it is ignored while any block is held
    // (a running disappear animation holds one).
    void AddInputBlock() { ++_inputBlocks; }
    void RemoveInputBlock() { if (_inputBlocks > 0) --_inputBlocks; }
    bool InputBlocked() const { return _inputBlocks > 0; }
    // True when the object or one above it has its input blocked.
    static bool InputBlockedAt(const GameObject& object);

    // The object's RectTransform, added when it has none.
    static RectTransform& Require(GameObject& object);

    void AddTo(UiParts& parts) override { parts.rect = this; }
    static void Describe(TypeBuilder<RectTransform>& t);

private:
    friend class UiLayoutPass;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    RectF _localRect;
    UiMapping _toScreen;
    int _inputBlocks = 0;
};

}  // namespace engine::ui
