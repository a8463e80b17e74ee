#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A glyph's ink box in whole pixels at one size, relative to the pen on the baseline, y down.
struct GlyphBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// One TrueType face read from a file. Metrics and rasterising need no GL. Sizes are em sizes in pixels.
class FontFace {
public:
    // Reads a .ttf file; null and a message naming the file on failure.
    static std::unique_ptr<FontFace> Load(const std::string& path, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Height above the baseline, in pixels (positive).
    float Ascent(float size) const;
    // Depth below the baseline, in pixels (positive).
    float Descent(float size) const;
    // Baseline to baseline distance, in pixels.
    float LineHeight(float size) const;
    // The glyph drawn for a codepoint: the face's '?' when it has none.
    int GlyphIndex(char32_t codepoint) const;
    // Pen advance of a glyph, in pixels.
    float Advance(int glyph, float size) const;
    // Extra pen advance between two glyphs (usually negative), in pixels.
    float Kerning(int left, int right, float size) const;
    // The glyph's ink box at a size.
    GlyphBox Box(int glyph, float size) const;
    // Draws the glyph's coverage (0..255) into a Box-sized area of an 8-bit bitmap with `stride` bytes a row.
    void Rasterise(int glyph, float size, uint8_t* out, int stride) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
