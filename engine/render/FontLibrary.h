#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextureRegistry;

// The game's text: a regular and a bold face sharing one glyph atlas. Measuring and laying out need
// no GL, so the UI runs the same headless. Not thread-safe.
class FontLibrary {
public:
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Loads both faces, logging a font that cannot be read; bold falls back to regular.
    explicit FontLibrary(TextureRegistry& textures, const std::string& regularPath = REGULAR_PATH,
                         const std::string& boldPath = BOLD_PATH);

    // False when not even the regular face loaded: then every text is empty.
    bool IsLoaded() const { return _regular != nullptr; }
    // The size in pixels the text takes with these settings (box only matters for wrapping).
    Vector2 Measure(std::string_view text, const TextSettings& settings) const;
    // Lays out text into glyph quads aligned in settings.box, rasterising new glyphs into the atlas.
    TextLayout Layout(std::string_view text, const TextSettings& settings);
    // Baseline to baseline distance at an em size in pixels.
    float LineHeight(float size) const;
    // The glyph atlas every layout's uvs point into.
    const FontAtlas& Atlas() const { return _atlas; }

private:
    struct Placed;
    struct Line;

    const FontFace& FaceFor(bool bold) const { return bold && _bold ? *_bold : *_regular; }
    std::vector<Placed> Place(std::string_view text, const TextSettings& settings) const;
    std::vector<Line> BreakLines(const std::vector<Placed>& chars, const TextSettings& settings) const;
    Line MakeLine(const std::vector<Placed>& chars, size_t begin, size_t end, const TextSettings& settings) const;
    void AddGlyphs(const std::vector<Placed>& chars, const Line& line, Vector2 pen, TextLayout& layout);

    std::unique_ptr<FontFace> _regular;
    std::unique_ptr<FontFace> _bold;
    FontAtlas _atlas;
};

}  // namespace engine
