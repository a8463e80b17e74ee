#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/render/FontLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

class FontMaterial;

// A text label in its rect: colour, size, wrapping, alignment, the rich-text subset
// (<b>, <color=#RRGGBB>, <size=N>) and an optional per-language font material. Laid out again
// only when something it depends on changes. Catches no touches unless told to.
class Text : public Graphic {
public:
    Text() { _raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Em size in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    const FontMaterial* GetFontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(const FontMaterial* material);

    void Draw(UiDrawContext& context, const GraphicPlacement& placement) override;
    static void Describe(TypeBuilder<Text>& t);

private:
    TextSettings Settings(Vector2 box, float pixelsPerUnit) const;

    std::string _text;
    float _fontSize = 32.0f;
    bool _bold = false;
    bool _richText = true;
    bool _wrap = false;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    float _lineSpacing = 1.0f;
    const FontMaterial* _fontMaterial = nullptr;

    TextLayout _layout;
    Vector2 _laidOutBox;
    float _laidOutScale = 0.0f;
    Color _laidOutColor;
    bool _dirty = true;
};

}  // namespace engine::ui
