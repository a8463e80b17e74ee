/*
 * Caches glyphs by face, size and index, drawing each into a shared texture the first time it is
 * asked for. Glyph looks in the map, Rasterise gets room from Reserve, and Reset empties map,
 * shelves and pixels together when no room is left. A reference returned by Glyph therefore lasts
 * only until a later call causes a reset.
 */
#include "engine/render/FontAtlas.h"

#include "engine/render/FontFace.h"
#include "engine/render/TextureRegistry.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

FontAtlas::FontAtlas(TextureRegistry& textures)
    : _textures(textures), _texture(textures.Create("font-atlas", SIZE, SIZE, TextureFormat::Alpha8)) {}

const AtlasGlyph& FontAtlas::Glyph(const FontFace& face, uint32_t faceKey, int glyph, int pixelSize) {
    // Packs faceKey into the top 16 bits, the size into the next 16 and the glyph into the low 32,
    // so faceKey must stay below 65536 to keep faces apart.
    const uint64_t key = (static_cast<uint64_t>(faceKey) << 48) | (static_cast<uint64_t>(pixelSize & 0xffff) << 32) |
                         static_cast<uint32_t>(glyph);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    // Rasterise finishes before the insertion, so if it resets the atlas the new glyph goes into
    // the emptied map.
    return _glyphs.emplace(key, Rasterise(face, glyph, pixelSize)).first->second;
}

AtlasGlyph FontAtlas::Rasterise(const FontFace& face, int glyph, int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    const GlyphBox box = face.Box(glyph, size);
    AtlasGlyph placed{{}, static_cast<float>(box.x0), static_cast<float>(box.y0), box.Width(), box.Height()};
    // A glyph without ink, such as a space, is cached too but takes no room.
    if (box.Width() <= 0 || box.Height() <= 0) return placed;
    int x = 0;
    int y = 0;
    if (!Reserve(box.Width(), box.Height(), x, y)) {
        Reset();
        if (!Reserve(box.Width(), box.Height(), x, y)) return placed;
    }
    face.Rasterise(glyph, size, _textures.Pixels(_texture).data() + static_cast<size_t>(y) * SIZE + x, SIZE);
    _textures.MarkChanged(_texture);
    // Rows are stored from the top but uvs run up from the bottom.
    constexpr float INV = 1.0f / SIZE;
    placed.uv = {x * INV, 1.0f - (y + box.Height()) * INV, box.Width() * INV, box.Height() * INV};
    return placed;
}

bool FontAtlas::Reserve(int width, int height, int& x, int& y) {
    // Widths 10 and 8 on a new shelf land at x = 1 and x = 12, leaving column 11 empty. A glyph
    // that does not fit opens a shelf below the tallest one on this shelf.
    if (_shelfX + width + PADDING > SIZE) {
        _shelfY += _shelfHeight + PADDING;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + PADDING > SIZE || width + PADDING > SIZE) return false;
    x = _shelfX + PADDING;
    y = _shelfY + PADDING;
    _shelfX += width + PADDING;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

void FontAtlas::Reset() {
    if (_resets++ == 0) platform::Log::Warning("font atlas is full; starting it over");
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    const auto pixels = _textures.Pixels(_texture);
    // Old ink would otherwise show in the padding around newly placed glyphs.
    std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    _textures.MarkChanged(_texture);
}

}  // namespace engine
