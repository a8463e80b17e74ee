#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/render/RenderIds.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

// A picture (a path under content/, e.g. "images/ui/close.png") or, with none, a plain colour.
// With a border the picture is drawn in nine slices: its corners keep their size (border
// pixels of the picture become canvas units) and the edges and middle stretch.
class Image : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    // Changes the picture; "" draws plain colour.
    void SetSprite(std::string path);
    // The nine-slice border in picture pixels; 0 stretches the whole picture.
    void SetBorder(float border) { _border = border; }

    void Draw(UiDrawContext& context, const GraphicPlacement& placement) override;
    static void Describe(TypeBuilder<Image>& t);

private:
    TextureId Texture(UiDrawContext& context);
    void AddQuad(UiDrawContext& context, const GraphicPlacement& placement, RectF rect, RectF uv, TextureId texture) const;
    void DrawSliced(UiDrawContext& context, const GraphicPlacement& placement, TextureId texture, int width, int height) const;

    std::string _sprite;
    bool _preserveAspect = false;
    float _border = 0.0f;
    TextureId _texture;
    std::string _loadedSprite;
};

}  // namespace engine::ui
