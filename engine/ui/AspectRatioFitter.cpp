/*
 * Works out the size that gives an element its aspect ratio, from its own size or its parent's
 * depending on the mode.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/content/TypeBuilder.h"

namespace engine::ui {

Vector2 AspectRatioFitter::Fit(Vector2 size, Vector2 parentSize) const {
    if (_aspectRatio <= 0.0f) return size;
    switch (_aspectMode) {
        case AspectMode::WidthControlsHeight: return {size.x, size.x / _aspectRatio};
        case AspectMode::HeightControlsWidth: return {size.y * _aspectRatio, size.y};
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Guards the division below; a parent with no height leaves the size alone.
            if (parentSize.y <= 0.0f) return size;
            // With a ratio of 2 in a 300 by 100 parent, the parent's 3 is wider: FitInParent gives
            // 200 by 100, EnvelopeParent 300 by 150.
            const bool parentWider = parentSize.x / parentSize.y > _aspectRatio;
            // Fitting takes the parent's height when the parent is wider; enveloping its width.
            const bool byHeight = parentWider == (_aspectMode == AspectMode::FitInParent);
            return byHeight ? Vector2{parentSize.y * _aspectRatio, parentSize.y}
                            : Vector2{parentSize.x, parentSize.x / _aspectRatio};
        }
        case AspectMode::None: break;
    }
    return size;
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& t) {
    t.Field("_aspectMode", &AspectRatioFitter::_aspectMode).Field("_aspectRatio", &AspectRatioFitter::_aspectRatio);
}

}  // namespace engine::ui
