#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class AspectRatioFitter;
}

namespace game {

// Keeps the UI between two aspect ratios (width over height), once, when it starts: a narrower
// screen gets the minimum with width controlling height, a wider one the maximum with height
// controlling width; a screen in between leaves the fitter as authored.
class AspectRatioLimit : public engine::Component {
public:
    // Clamps for a screen of this many pixels.
    void Clamp(float screenWidth, float screenHeight);

    void Start() override;
    static void Describe(engine::TypeBuilder<AspectRatioLimit>& t);

private:
    float _minimalAspectRatio = 1.666f;
    float _maximalAspectRatio = 1.78f;
    engine::Ref<engine::ui::AspectRatioFitter> _aspectRatioFitter;
};

}  // namespace game
