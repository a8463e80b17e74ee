/*
 * Reads a TrueType font through stb_truetype and answers layout and drawing questions at any pixel
 * size. Load parses the file once; the const queries then fill caches in Impl as they go, so calls
 * on one face from several threads need a lock around them. Cached measures stay in font units and
 * are scaled on return, so one entry serves every size.
 */
#include "engine/render/FontFace.h"

#include "platform/fs/Files.h"

#include <stb_truetype.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

// Layout asks for the same glyphs and pairs every frame; the cmap and kerning tables are slow to walk.
struct FontFace::Impl {
    // stb_truetype keeps a pointer into these bytes rather than a copy, so they must stay
    // unchanged for as long as info is used.
    std::string bytes;
    stbtt_fontinfo info{};
    float unitsPerEm = 1.0f;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    int fallbackGlyph = 0;
    mutable std::unordered_map<char32_t, int> glyphOf;
    mutable std::unordered_map<int, int> advanceOf;
    mutable std::unordered_map<uint64_t, int> kerningOf;

    // Pixels per font unit: with 2048 units to the em, size 16 gives 1/128, so an advance of 1024
    // units is 8 pixels.
    float Scale(float size) const { return size / unitsPerEm; }
};

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error) {
    std::optional<std::string> bytes = platform::Files::ReadWhole(path);
    if (!bytes || bytes->empty()) {
        error = path + ": cannot open font";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The move comes before data is taken, because moving a string can change where its characters
    // live.
    impl->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(impl->bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, data, offset)) {
        error = path + ": not a TrueType font";
        return nullptr;
    }
    // The scale for an em of one pixel is one over the units per em, so its inverse recovers that
    // number.
    impl->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    // This is 0, the font's missing-glyph shape, when the font has no question mark either.
    impl->fallbackGlyph = stbtt_FindGlyphIndex(&impl->info, '?');
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

FontFace::FontFace(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

FontFace::~FontFace() = default;

float FontFace::Ascent(float size) const { return _impl->ascent * _impl->Scale(size); }

// Fonts normally store descent as a negative number below the baseline; the sign is turned so
// callers get a positive distance.
float FontFace::Descent(float size) const { return -_impl->descent * _impl->Scale(size); }

float FontFace::LineHeight(float size) const {
    // Subtracting the negative descent adds it: 1900 - (-500) + 0 is 2400 units, or 18.75 pixels
    // at size 16 with 2048 units to the em.
    return (_impl->ascent - _impl->descent + _impl->lineGap) * _impl->Scale(size);
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    const auto [it, added] = _impl->glyphOf.try_emplace(codepoint, 0);
    if (added) {
        const int glyph = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
        // The fallback is cached under the missing codepoint, so the slow lookup is not repeated
        // for it.
        it->second = glyph != 0 ? glyph : _impl->fallbackGlyph;
    }
    return it->second;
}

float FontFace::Advance(int glyph, float size) const {
    const auto [it, added] = _impl->advanceOf.try_emplace(glyph, 0);
    if (added) stbtt_GetGlyphHMetrics(&_impl->info, glyph, &it->second, nullptr);
    return it->second * _impl->Scale(size);
}

float FontFace::Kerning(int left, int right, float size) const {
    // Left sits in the high half because kerning depends on order: the pair A, V is a different
    // entry from V, A.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) | static_cast<uint32_t>(right);
    const auto [it, added] = _impl->kerningOf.try_emplace(key, 0);
    if (added) it->second = stbtt_GetGlyphKernAdvance(&_impl->info, left, right);
    return it->second * _impl->Scale(size);
}

GlyphBox FontFace::Box(int glyph, float size) const {
    GlyphBox box;
    const float scale = _impl->Scale(size);
    stbtt_GetGlyphBitmapBox(&_impl->info, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

void FontFace::Rasterise(int glyph, float size, uint8_t* out, int stride) const {
    // Callers size their room with Box at the same glyph and size, so out must hold that many
    // rows, each stride bytes apart.
    const GlyphBox box = Box(glyph, size);
    const float scale = _impl->Scale(size);
    stbtt_MakeGlyphBitmap(&_impl->info, out, box.Width(), box.Height(), stride, scale, scale, glyph);
}

}  // namespace engine
