#pragma once

#include "engine/math/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderFrame.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class UiService;

// What graphics draw with during one pass: the quad list they append to and the service that
// holds the textures and fonts.
struct UiDrawContext {
    std::vector<UiQuad>& quads;
    UiService& service;
    const std::string& contentRoot;
};

// One graphic's place in this frame's draw: where, how opaque, tinted how, clipped to what.
struct GraphicPlacement {
    RectF screenRect;
    float pixelsPerUnit = 1.0f;  // screen pixels per local unit (vertical)
    float alpha = 1.0f;
    Color tint = Color::White();
    std::optional<RectF> clip;
};

}  // namespace engine::ui
