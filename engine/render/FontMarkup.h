#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    float size = 32.0f;  // em size in pixels
    bool bold = false;
    Color color = Color::White();

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    TextStyle style;
    std::u32string text;
};

// The rich-text subset of our labels: <b>..</b>, <color=#RRGGBB[AA]>..</color>, <size=N>..</size>.
// Tags may nest. A tag we do not know, one that does not parse, or one without its partner is text.
class FontMarkup {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes UTF-8; broken or overlong sequences become REPLACEMENT.
    static std::u32string DecodeUtf8(std::string_view text);
    // Splits text into styled runs over `base`; with richText off the whole text is one run.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool richText);
    // Reads "#RRGGBB" or "#RRGGBBAA"; false when it is neither.
    static bool ParseColor(std::u32string_view text, Color& out);
};

}  // namespace engine
