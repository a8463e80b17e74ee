#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// Keeps its element at an aspect ratio (width over height) while enabled: one side follows the
// other, or the element fits inside or covers its parent.
class AspectRatioFitter : public UiBehaviour {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode Mode() const { return _aspectMode; }
    void SetMode(AspectMode mode) { _aspectMode = mode; }
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

    // The size for an element of `size` in a parent of `parentSize`.
    Vector2 Fit(Vector2 size, Vector2 parentSize) const;

    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.fitter = this;
    }
    static void Describe(TypeBuilder<AspectRatioFitter>& t);

private:
    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
};

}  // namespace engine::ui
