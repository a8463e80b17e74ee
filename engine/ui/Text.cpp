/*
 * Turns a string into textured quads and keeps the glyph layout between frames. The setters only
 * mark it dirty; Draw rebuilds it when needed and then places the kept glyphs at the current
 * screen position. Position, inherited opacity and tint are applied to each quad, so a change in
 * those alone reuses the layout.
 */
#include "engine/ui/Text.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    // Setting the same text again keeps the finished layout, so callers may do it every frame at
    // little cost.
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    _dirty = true;
}

void Text::SetFontMaterial(const FontMaterial* material) {
    _fontMaterial = material;
    _dirty = true;
}

TextSettings Text::Settings(Vector2 box, float pixelsPerUnit) const {
    TextSettings settings;
    const Color tint = _fontMaterial ? _fontMaterial->Tint() : Color::White();
    // The layout works in screen pixels: size 32 at 2 pixels per unit with a size scale of 1
    // becomes 64.
    settings.size = _fontSize * pixelsPerUnit * (_fontMaterial ? _fontMaterial->SizeScale() : 1.0f);
    // Alpha is fixed at 1 because Draw multiplies the label's own opacity in later; putting it
    // here too would count it twice.
    settings.color = Color(_color.r * tint.r, _color.g * tint.g, _color.b * tint.b, 1.0f);
    settings.bold = _bold || (_fontMaterial && _fontMaterial->Bold());
    settings.richText = _richText;
    settings.wrap = _wrap;
    settings.box = box;
    settings.horizontal = _horizontalAlign;
    settings.vertical = _verticalAlign;
    settings.lineSpacing = _lineSpacing;
    return settings;
}

void Text::Draw(UiDrawContext& context, const GraphicPlacement& placement) {
    const Vector2 box{placement.screenRect.width, placement.screenRect.height};
    // Box, scale and colour don't pass through this class's setters, so they are compared with the
    // values the last layout used.
    const bool stale = _dirty || !(box == _laidOutBox) || placement.pixelsPerUnit != _laidOutScale ||
                       !(_color == _laidOutColor);
    if (stale) {
        _layout = context.service.Fonts().Layout(_text, Settings(box, placement.pixelsPerUnit));
        _laidOutBox = box;
        _laidOutScale = placement.pixelsPerUnit;
        _laidOutColor = _color;
        _dirty = false;
    }
    const float alpha = _color.a * placement.alpha;
    for (const GlyphQuad& glyph : _layout.glyphs) {
        UiQuad quad;
        // Glyph rects are relative to the label's top left corner.
        quad.rect = {placement.screenRect.x + glyph.rect.x, placement.screenRect.y + glyph.rect.y, glyph.rect.width,
                     glyph.rect.height};
        quad.uv = glyph.uv;
        quad.texture = _layout.texture;
        quad.color = glyph.color * placement.tint;
        // The label's and the inherited opacity multiply: 0.5 under 0.5 scales the glyph's alpha
        // by 0.25.
        quad.color.a *= alpha;
        quad.clip = placement.clip;
        context.quads.push_back(quad);
    }
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_fontSize", &Text::_fontSize).Min(0)
        .Field("_bold", &Text::_bold)
        .Field("_richText", &Text::_richText)
        .Field("_wrap", &Text::_wrap)
        .Field("_horizontalAlign", &Text::_horizontalAlign)
        .Field("_verticalAlign", &Text::_verticalAlign)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_fontMaterial", &Text::_fontMaterial);
}

}  // namespace engine::ui
