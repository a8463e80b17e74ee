/*
 * Compares the screen's width over height with two limits at start and, outside them, sets up and
 * enables an aspect ratio fitter. Without a UI service or a fitter nothing changes.
 */
#include "game/ui/AspectRatioLimit.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/UiService.h"

namespace game {

using engine::ui::AspectRatioFitter;

void AspectRatioLimit::Start() {
    if (const auto* ui = engine::Runtime::Get().Service<engine::ui::UiService>()) {
        Clamp(ui->ScreenSize().x, ui->ScreenSize().y);
    }
}

void AspectRatioLimit::Clamp(float screenWidth, float screenHeight) {
    AspectRatioFitter* fitter = _aspectRatioFitter.Get();
    if (!fitter || screenHeight <= 0.0f) return;
    const float ratio = screenWidth / screenHeight;
    // With the default limits, 1024 by 768 gives 1.33 and gets the minimum, 2340 by 1080 gives
    // 2.17 and gets the maximum, and 1920 by 1080 gives 1.778 and returns without touching the
    // fitter.
    if (ratio < _minimalAspectRatio) {
        fitter->SetAspectRatio(_minimalAspectRatio);
        fitter->SetMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    } else if (ratio > _maximalAspectRatio) {
        fitter->SetAspectRatio(_maximalAspectRatio);
        fitter->SetMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    } else {
        return;
    }
    // Enabled last, when ratio and mode already hold their final values.
    fitter->SetEnabled(true);
}

void AspectRatioLimit::Describe(engine::TypeBuilder<AspectRatioLimit>& t) {
    t.Field("_minimalAspectRatio", &AspectRatioLimit::_minimalAspectRatio)
        .Field("_maximalAspectRatio", &AspectRatioLimit::_maximalAspectRatio)
        .Field("_aspectRatioFitter", &AspectRatioLimit::_aspectRatioFitter);
}

}  // namespace game
