/*
 * Turns a picture or plain colour into quads for the frame. Draw first resolves the texture, which
 * is loaded only when the path has changed, then emits either nine slices or a single quad,
 * stretched or fitted to the picture's proportions. Both ways end in AddQuad, where the
 * placement's tint, alpha and clip are applied.
 */
#include "engine/ui/Image.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/UiService.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The largest rect of the picture's proportions centred in the box.
RectF FitAspect(RectF box, const TextureInfo* info) {
    if (!info || info->width <= 0 || info->height <= 0 || box.IsEmpty()) return box;
    const float aspect = static_cast<float>(info->width) / static_cast<float>(info->height);
    // A box wider than the picture gets bars left and right, otherwise above and below: a square
    // picture in a 200 by 100 box becomes 100 wide and moves right by 50.
    if (box.width / box.height > aspect) {
        const float width = box.height * aspect;
        return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
    }
    const float height = box.width / aspect;
    return {box.x, box.y + (box.height - height) * 0.5f, box.width, height};
}

}  // namespace

void Image::SetSprite(std::string path) { _sprite = std::move(path); }

TextureId Image::Texture(UiDrawContext& context) {
    if (_sprite == _loadedSprite) return _texture;
    // Recorded before loading, so a path that fails is tried and logged once rather than on every
    // draw; only another path leads to a new load.
    _loadedSprite = _sprite;
    _texture = TextureRegistry::WHITE;
    if (_sprite.empty()) return _texture;
    std::string error;
    _texture = context.service.Textures().Load(context.contentRoot + "/" + _sprite, error);
    if (!error.empty()) platform::Log::Warning("Image on " + Owner().Path() + ": " + error);
    return _texture;
}

void Image::AddQuad(UiDrawContext& context, const GraphicPlacement& placement, RectF rect, RectF uv,
                    TextureId texture) const {
    if (rect.IsEmpty()) return;
    UiQuad quad;
    quad.rect = rect;
    quad.uv = uv;
    quad.texture = texture;
    quad.color = _color * placement.tint;
    // The group alpha scales the alpha already made from the colour and the tint.
    quad.color.a *= placement.alpha;
    quad.clip = placement.clip;
    context.quads.push_back(quad);
}

void Image::DrawSliced(UiDrawContext& context, const GraphicPlacement& placement, TextureId texture, int width,
                       int height) const {
    const RectF& r = placement.screenRect;
    // The border is scaled to screen pixels but held to half of each side, so opposite corners
    // meet instead of overlapping: border 20 at 2 pixels per unit is 40, yet a rect 60 high limits
    // it to 30.
    const float corner = std::min({_border * placement.pixelsPerUnit, r.width * 0.5f, r.height * 0.5f});
    // The same border as a fraction of the texture, at most half: 16 pixels of 64 give 0.25.
    const float bu = std::min(0.5f, _border / static_cast<float>(width));
    const float bv = std::min(0.5f, _border / static_cast<float>(height));
    const float xs[] = {r.x, r.x + corner, r.XMax() - corner, r.XMax()};
    const float ys[] = {r.y, r.y + corner, r.YMax() - corner, r.YMax()};
    const float us[] = {0.0f, bu, 1.0f - bu, 1.0f};
    const float vs[] = {1.0f, 1.0f - bv, bv, 0.0f};  // rows from the top; v runs up
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Screen rows run down while v runs up, so each cell starts at its lower v, vs[row +
            // 1], which keeps the height positive: with bv 0.25 the top row starts at 0.75 and is
            // 0.25 high.
            AddQuad(context, placement, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                    {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]}, texture);
        }
    }
}

void Image::Draw(UiDrawContext& context, const GraphicPlacement& placement) {
    const TextureId texture = Texture(context);
    const TextureInfo* info = context.service.Textures().Find(texture);
    // Slicing needs the picture's size for its fractions; without it the image falls through to
    // one quad. A border takes precedence over preserving the aspect.
    if (_border > 0.0f && info && info->width > 0 && info->height > 0) {
        DrawSliced(context, placement, texture, info->width, info->height);
        return;
    }
    const RectF rect = _preserveAspect ? FitAspect(placement.screenRect, info) : placement.screenRect;
    AddQuad(context, placement, rect, {0.0f, 0.0f, 1.0f, 1.0f}, texture);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>().Field("_sprite", &Image::_sprite).Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_border", &Image::_border);
}

}  // namespace engine::ui
