/*
 * Turns a string and its settings into positioned glyph quads, or into just a size. Place gives
 * the characters a glyph and an advance, BreakLines cuts that list into index ranges with
 * MakeLine, and AddGlyphs fetches atlas glyphs and emits the quads. Measure shares the first two
 * steps with Layout, so both report the same size for the same input. Both test IsLoaded first,
 * because FaceFor dereferences the regular face.
 */
#include "engine/render/FontLibrary.h"

#include "engine/render/FontMarkup.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr uint32_t REGULAR_KEY = 0;
constexpr uint32_t BOLD_KEY = 1;

// Breakable white space; a no-break space is an ordinary (blank) glyph.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::unique_ptr<FontFace> LoadFace(const std::string& path) {
    std::string error;
    std::unique_ptr<FontFace> face = FontFace::Load(path, error);
    if (!face) platform::Log::Error(error);
    return face;
}

// How far along the free space a line or block sits.
float Fraction(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float Fraction(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

// A character with its style and pen advance (kerning with the one before included).
struct FontLibrary::Placed {
    char32_t codepoint = 0;
    int glyph = 0;
    bool bold = false;
    float size = 0.0f;
    Color color;
    float advance = 0.0f;
};

// A half-open range [begin, end) into the placed characters; the newline or space a line broke at
// lies outside it.
struct FontLibrary::Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;   // trailing spaces left out
    float ascent = 0.0f;
    float height = 0.0f;  // line spacing applied
};

FontLibrary::FontLibrary(TextureRegistry& textures, const std::string& regularPath, const std::string& boldPath)
    : _regular(LoadFace(regularPath)), _bold(LoadFace(boldPath)), _atlas(textures) {}

float FontLibrary::LineHeight(float size) const { return _regular ? _regular->LineHeight(size) : 0.0f; }

std::vector<FontLibrary::Placed> FontLibrary::Place(std::string_view text, const TextSettings& settings) const {
    std::vector<Placed> chars;
    const TextStyle base{settings.size, settings.bold, settings.color};
    for (const TextRun& run : FontMarkup::Parse(text, base, settings.richText)) {
        const FontFace& face = FaceFor(run.style.bold);
        // -1 means no neighbour to kern with: kerning restarts at a new run, whose face or size
        // may differ, and after a newline.
        int previous = -1;
        for (const char32_t c : run.text) {
            if (c == U'\r') continue;
            const bool control = c == U'\n';
            // A tab borrows the glyph of a space. A newline gets glyph 0 and no advance, and is
            // not drawn because BreakLines keeps it out of the line ranges.
            const int glyph = control ? 0 : face.GlyphIndex(IsSpace(c) ? U' ' : c);
            float advance = control ? 0.0f : face.Advance(glyph, run.style.size);
            if (previous >= 0 && !control) advance += face.Kerning(previous, glyph, run.style.size);
            previous = control ? -1 : glyph;
            chars.push_back({c, glyph, run.style.bold, run.style.size, run.style.color, advance});
        }
    }
    return chars;
}

FontLibrary::Line FontLibrary::MakeLine(const std::vector<Placed>& chars, size_t begin, size_t end,
                                        const TextSettings& settings) const {
    Line line{begin, end};
    // Trailing spaces are cut from the width so that they don't shift centred or right-aligned
    // text, yet they still count towards ascent and height.
    size_t inked = end;
    while (inked > begin && IsSpace(chars[inked - 1].codepoint)) --inked;
    float lineHeight = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        if (i < inked) line.width += chars[i].advance;
        const FontFace& face = FaceFor(chars[i].bold);
        line.ascent = std::max(line.ascent, face.Ascent(chars[i].size));
        lineHeight = std::max(lineHeight, face.LineHeight(chars[i].size));
    }
    // An empty line has no characters to measure, so it takes the regular face at the base size;
    // otherwise blank lines would collapse to nothing.
    if (begin == end) {
        line.ascent = _regular->Ascent(settings.size);
        lineHeight = _regular->LineHeight(settings.size);
    }
    line.height = lineHeight * settings.lineSpacing;
    return line;
}

// Breaks at newlines and, when wrapping, at the last space that fits; a word wider than the box
// is broken between characters. The space a line breaks at is dropped.
std::vector<FontLibrary::Line> FontLibrary::BreakLines(const std::vector<Placed>& chars,
                                                       const TextSettings& settings) const {
    std::vector<Line> lines;
    // Empty text gives no lines and so zero size, whereas text ending in a newline gets an empty
    // last line.
    if (chars.empty()) return lines;
    const bool wrap = settings.wrap && settings.box.x > 0.0f;
    size_t start = 0;
    size_t lastSpace = chars.size();
    float x = 0.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Placed& c = chars[i];
        if (c.codepoint == U'\n') {
            lines.push_back(MakeLine(chars, start, i, settings));
            start = i + 1;
            lastSpace = chars.size();
            x = 0.0f;
            continue;
        }
        if (IsSpace(c.codepoint)) {
            lastSpace = i;
        } else if (wrap && i > start && x + c.advance > settings.box.x) {
            // With a box of 50 and advances of 10, "aaa bbb" overflows at index 5 (50 + 10 > 50).
            // The line ends at the space, index 3, the next starts at 4, and x is rebuilt as 10
            // for the one character carried over. Without a space the cut falls before i; the i >
            // start test keeps at least one character on a line.
            const bool atSpace = lastSpace < chars.size();
            lines.push_back(MakeLine(chars, start, atSpace ? lastSpace : i, settings));
            start = atSpace ? lastSpace + 1 : i;
            lastSpace = chars.size();
            x = 0.0f;
            for (size_t k = start; k < i; ++k) x += chars[k].advance;
        }
        x += c.advance;
    }
    lines.push_back(MakeLine(chars, start, chars.size(), settings));
    return lines;
}

Vector2 FontLibrary::Measure(std::string_view text, const TextSettings& settings) const {
    if (!IsLoaded()) return {};
    Vector2 size;
    for (const Line& line : BreakLines(Place(text, settings), settings)) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

TextLayout FontLibrary::Layout(std::string_view text, const TextSettings& settings) {
    TextLayout layout;
    layout.texture = _atlas.Texture();
    if (!IsLoaded()) return layout;
    const std::vector<Placed> chars = Place(text, settings);
    const std::vector<Line> lines = BreakLines(chars, settings);
    for (const Line& line : lines) {
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += line.height;
    }
    layout.lineCount = static_cast<int>(lines.size());
    // A zero side takes the size of the text. Text larger than the box gives negative free space:
    // a block 120 high in the middle of 100 starts at -10 and spills over equally at both ends.
    const float boxWidth = settings.box.x > 0.0f ? settings.box.x : layout.size.x;
    const float boxHeight = settings.box.y > 0.0f ? settings.box.y : layout.size.y;
    float top = (boxHeight - layout.size.y) * Fraction(settings.vertical);
    for (const Line& line : lines) {
        const float left = (boxWidth - line.width) * Fraction(settings.horizontal);
        AddGlyphs(chars, line, {left, top + line.ascent}, layout);
        top += line.height;
    }
    return layout;
}

// pen starts at the line's left end on its baseline.
void FontLibrary::AddGlyphs(const std::vector<Placed>& chars, const Line& line, Vector2 pen, TextLayout& layout) {
    for (size_t i = line.begin; i < line.end; ++i) {
        const Placed& c = chars[i];
        if (!IsSpace(c.codepoint)) {
            // Glyphs are fetched at the nearest whole pixel size and the quad is scaled by the
            // rest: 20.4 fetches 20 and scales by 1.02. The floor of 1 prevents a division by
            // zero.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(c.size)));
            const float scale = c.size / pixelSize;
            // Bold text without a bold face uses the regular key, to match the face FaceFor falls
            // back to.
            const AtlasGlyph& glyph = _atlas.Glyph(FaceFor(c.bold), c.bold && _bold ? BOLD_KEY : REGULAR_KEY,
                                                   c.glyph, pixelSize);
            if (glyph.width > 0) {
                // Rounding applies to this quad only; pen.x keeps its fraction, so rounding errors
                // don't add up along the line.
                const RectF rect{std::round(pen.x) + glyph.offsetX * scale, std::round(pen.y) + glyph.offsetY * scale,
                                 glyph.width * scale, glyph.height * scale};
                layout.glyphs.push_back({rect, glyph.uv, c.color});
            }
        }
        pen.x += c.advance;
    }
}

}  // namespace engine
