#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// Clips everything below this element to its rect, for drawing and for touches (scroll views'
// viewports).
class RectMask : public UiBehaviour {
public:
    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.mask = this;
    }
    static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace engine::ui
