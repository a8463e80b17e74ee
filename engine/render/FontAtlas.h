#pragma once

#include "engine/render/RectF.h"
#include "engine/render/RenderIds.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

class FontFace;
class TextureRegistry;

// Where a rasterised glyph sits in the atlas, and how to place it against the pen.
struct AtlasGlyph {
    RectF uv;            // in texture space, v up
    float offsetX = 0;   // ink's left edge from the pen, pixels
    float offsetY = 0;   // ink's top edge from the baseline, pixels, y down
    int width = 0;       // ink size in pixels
    int height = 0;
};

// One alpha texture that glyphs are rasterised into on first use, packed on shelves. When it is full it
// starts over: glyphs laid out before that in the same frame may draw wrong for that frame.
class FontAtlas {
public:
    static constexpr int SIZE = 2048;  // pixels a side
    static constexpr int PADDING = 1;  // empty pixels between glyphs, so filtering does not bleed

    explicit FontAtlas(TextureRegistry& textures);

    // The atlas's texture in the registry (TextureFormat::Alpha8).
    TextureId Texture() const { return _texture; }
    // The glyph of a face at a whole pixel size, rasterised now if new. faceKey tells faces apart.
    const AtlasGlyph& Glyph(const FontFace& face, uint32_t faceKey, int glyph, int pixelSize);
    // Glyphs held now.
    size_t GlyphCount() const { return _glyphs.size(); }
    // Times the atlas filled up and started over.
    int Resets() const { return _resets; }

private:
    AtlasGlyph Rasterise(const FontFace& face, int glyph, int pixelSize);
    bool Reserve(int width, int height, int& x, int& y);
    void Reset();

    TextureRegistry& _textures;
    TextureId _texture;
    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    int _resets = 0;
};

}  // namespace engine
