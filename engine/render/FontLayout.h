#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderIds.h"

#include <vector>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How to lay out a label. The box is the label's rect size in pixels; a zero side means "as big as
// the text" for that side.
struct TextSettings {
    float size = 32.0f;        // em size in pixels
    Color color = Color::White();
    bool bold = false;
    bool richText = true;      // read <b>, <color>, <size> tags
    bool wrap = false;         // break lines to fit box.x
    Vector2 box;               // pixels
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
};

// One glyph to draw: a textured quad in pixels from the layout's origin (the box's top-left), y down.
struct GlyphQuad {
    RectF rect;
    RectF uv;
    Color color;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vector2 size;       // the text block: widest line by the sum of line heights, pixels
    int lineCount = 0;
    TextureId texture;  // the font atlas the uvs point into
};

}  // namespace engine
