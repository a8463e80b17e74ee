/*
 * Computes a canvas's pixel scale from the screen size and keeps the canvas listed with the
 * UiService from Awake to OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Canvas::ScaleFactor(Vector2 screenSize) const {
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
    // A zero or negative side has no usable logarithm.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    // Blend in log space, so a screen twice as wide and half as high keeps the scale at 1.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // A 3840 by 1080 screen against a 1920 by 1080 reference has logs 1 and 0; a match of 0.5
    // blends them to 0.5, a scale of about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsRoot() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // Asks for the component alone, not whether it is enabled.
        if (t->Owner().GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Awake() {
    RectTransform::Require(Owner());
    // Without a UiService the canvas simply goes unlisted.
    if (auto* service = Runtime::Get().Service<UiService>()) service->AddCanvas(*this);
}

void Canvas::OnDestroy() {
    if (auto* service = Runtime::Get().Service<UiService>()) service->RemoveCanvas(*this);
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("_referenceResolution", &Canvas::_referenceResolution)
        .Field("_matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
        .Field("_sortOrder", &Canvas::_sortOrder);
}

}  // namespace engine::ui
