/*
 * Fills and empties the per-frame draw lists and sets material properties by name. A setter given
 * an unknown name changes nothing and returns false.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

bool RenderMaterial::SetColor(std::string_view name, Color value) {
    if (name == BASE_COLOR) baseColor = value;
    else if (name == EMISSION_COLOR) emissionColor = value;
    else return false;
    return true;
}

bool RenderMaterial::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (name != BASE_MAP) return false;
    baseMapOffset = offset;
    return true;
}

bool RenderMaterial::SetTexture(std::string_view name, TextureId value) {
    if (name != BASE_MAP) return false;
    baseMap = value;
    return true;
}

// Camera, light and ambient are left as they were, so they carry over unless the next frame sets
// them.
void RenderFrame::Clear() {
    meshes.clear();
    lines.clear();
    particles.clear();
    ui.clear();
    textRuns = 0;
}

void RenderFrame::AddText(const TextLayout& text, Vector2 origin, const std::optional<RectF>& clip) {
    ++textRuns;
    for (const GlyphQuad& glyph : text.glyphs) {
        // A glyph at (3, 2) with origin (100, 50) lands at (103, 52); clip is not shifted.
        const RectF rect{glyph.rect.x + origin.x, glyph.rect.y + origin.y, glyph.rect.width, glyph.rect.height};
        ui.push_back({rect, glyph.uv, text.texture, glyph.color, clip});
    }
}

}  // namespace engine
