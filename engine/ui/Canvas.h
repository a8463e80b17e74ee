#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// The root of a UI tree drawn over the 3D scene. Its enabled flag shows or hides everything below
// it without touching the objects. A top-level canvas covers the screen and scales its units so
// that the reference resolution fits: matchWidthOrHeight 0 matches the width, 1 the height, in
// between a blend. A canvas below another one is only a switch for its subtree.
class Canvas : public UiBehaviour {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactor(Vector2 screenSize) const;
    // Lower orders are drawn first (and so lie below).
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    // True when no canvas lies above this one.
    bool IsRoot() const;

    void Awake() override;
    void OnDestroy() override;
    void AddTo(UiParts& parts) override { parts.canvas = this; }
    static void Describe(TypeBuilder<Canvas>& t);

private:
    Vector2 _referenceResolution = REFERENCE_RESOLUTION;
    float _matchWidthOrHeight = 0.5f;
    int _sortOrder = 0;
};

}  // namespace engine::ui
