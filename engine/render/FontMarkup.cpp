/*
 * Turns UTF-8 label text into runs of uniform style. Parse decodes the bytes, has Tokenise cut the
 * result into literals and well-formed tags, lets MatchTags mark the tags that have a partner,
 * then walks the tokens: matched tags change a StyleState, and the rest is appended under the
 * current style. Tokens hold views into the decoded string, so it must outlive them; the runs own
 * their text.
 */
#include "engine/render/FontMarkup.h"

#include <array>
#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, Color, Size };
constexpr size_t TAG_KINDS = 3;

// A piece of the text: literal text, or a tag that parsed.
struct Token {
    // A tag keeps its brackets here, so that an unmatched one can be output exactly as written.
    std::u32string_view source;
    bool isTag = false;
    bool closes = false;
    TagKind kind = TagKind::Bold;
    Color color;
    float size = 0.0f;
    bool matched = false;
};

// 0 marks a byte that cannot start a sequence: a continuation byte (0x80 to 0xBF) or 0xF8 and
// above.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Decodes one sequence at text[i], moving i past it.
char32_t DecodeOne(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
        ++i;
        return FontMarkup::REPLACEMENT;
    }
    static constexpr std::array<unsigned char, 5> LEAD_MASK{0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    // For E2 82 AC the lead leaves 2, then (2 << 6) | 2 = 0x82 and (0x82 << 6) | 0x2C = 0x20AC.
    char32_t codepoint = lead & LEAD_MASK[length];
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Skips just the bytes accepted so far, so the one that broke the sequence is decoded
            // afresh: in E2 41 the first byte becomes REPLACEMENT and the A survives.
            i += k;
            return FontMarkup::REPLACEMENT;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    i += length;
    // SMALLEST rejects overlong forms: C0 80 yields 0, below the 0x80 where two-byte codes begin.
    // Surrogates and values past 0x10FFFF are refused too.
    const bool valid = codepoint >= SMALLEST[length] && codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
    return valid ? codepoint : FontMarkup::REPLACEMENT;
}

std::optional<float> ParseSize(std::u32string_view text) {
    std::string ascii;
    for (const char32_t c : text) {
        // Without this check the narrowing cast could turn another character into a digit, such as
        // U+0131 into '1' (0x31).
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc{} || end != ascii.data() + ascii.size() || value <= 0.0f) return std::nullopt;
    return value;
}

// Reads the inside of <...> as one of our tags: closing tags and <b> carry no value, the others must.
std::optional<Token> ParseTag(std::u32string_view inside) {
    Token tag;
    tag.isTag = true;
    tag.closes = !inside.empty() && inside[0] == U'/';
    if (tag.closes) inside.remove_prefix(1);
    const size_t equals = inside.find(U'=');
    const bool hasValue = equals != std::u32string_view::npos;
    const std::u32string_view name = inside.substr(0, equals);
    const std::u32string_view value = hasValue ? inside.substr(equals + 1) : U"";
    if (name == U"b") tag.kind = TagKind::Bold;
    else if (name == U"color") tag.kind = TagKind::Color;
    else if (name == U"size") tag.kind = TagKind::Size;
    else return std::nullopt;
    const bool wantsValue = !tag.closes && tag.kind != TagKind::Bold;
    // Refuses a value on b or on a closing tag, and a missing one on an opening color or size.
    if (hasValue != wantsValue) return std::nullopt;
    if (!wantsValue) return tag;
    if (tag.kind == TagKind::Color) return FontMarkup::ParseColor(value, tag.color) ? std::optional(tag) : std::nullopt;
    const std::optional<float> size = ParseSize(value);
    if (!size) return std::nullopt;
    tag.size = *size;
    return tag;
}

std::vector<Token> Tokenise(std::u32string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'<') continue;
        const size_t close = text.find(U'>', i + 1);
        if (close == std::u32string_view::npos) break;
        std::optional<Token> tag = ParseTag(text.substr(i + 1, close - i - 1));
        // A failed tag stays in the literal and scanning resumes right after its opening bracket,
        // so a real tag that ends at the same closing bracket is still found.
        if (!tag) continue;
        if (i > literalStart) tokens.push_back({text.substr(literalStart, i - literalStart)});
        tag->source = text.substr(i, close - i + 1);
        tokens.push_back(*tag);
        literalStart = close + 1;
        i = close;
    }
    if (literalStart < text.size()) tokens.push_back({text.substr(literalStart)});
    return tokens;
}

// Pairs each closing tag with the latest open one of its kind; the rest stay text.
void MatchTags(std::vector<Token>& tokens) {
    // One stack per kind lets tags of different kinds overlap instead of nest: b, size, /b, /size
    // gives two pairs. With b, b, /b the inner b pairs up and the outer one stays text.
    std::array<std::vector<size_t>, TAG_KINDS> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isTag) continue;
        std::vector<size_t>& stack = open[static_cast<size_t>(token.kind)];
        if (!token.closes) {
            stack.push_back(i);
        } else if (!stack.empty()) {
            tokens[stack.back()].matched = true;
            token.matched = true;
            stack.pop_back();
        }
    }
}

// The style stacks while walking matched tags.
class StyleState {
public:
    explicit StyleState(const TextStyle& base) : _base(base) {}

    void Apply(const Token& tag) {
        switch (tag.kind) {
            // A count, not a flag, so closing an inner b leaves the outer one in force.
            case TagKind::Bold: _bold += tag.closes ? -1 : 1; break;
            case TagKind::Color: Push(_colors, tag.closes, tag.color); break;
            case TagKind::Size: Push(_sizes, tag.closes, tag.size); break;
        }
    }

    TextStyle Current() const {
        return {_sizes.empty() ? _base.size : _sizes.back(), _base.bold || _bold > 0,
                _colors.empty() ? _base.color : _colors.back()};
    }

private:
    template <typename T>
    static void Push(std::vector<T>& stack, bool closes, T value) {
        if (!closes) stack.push_back(value);
        else if (!stack.empty()) stack.pop_back();
    }

    TextStyle _base;
    int _bold = 0;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

void Append(std::vector<TextRun>& runs, const TextStyle& style, std::u32string_view text) {
    if (text.empty()) return;
    // Equal neighbours merge, so an unmatched tag's text joins the text before it instead of
    // starting a new run.
    if (runs.empty() || !(runs.back().style == style)) runs.push_back({style, {}});
    runs.back().text.append(text);
}

}  // namespace

std::u32string FontMarkup::DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size();) decoded.push_back(DecodeOne(text, i));
    return decoded;
}

std::vector<TextRun> FontMarkup::Parse(std::string_view text, const TextStyle& base, bool richText) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, base, decoded);
        return runs;
    }
    std::vector<Token> tokens = Tokenise(decoded);
    MatchTags(tokens);
    StyleState state(base);
    for (const Token& token : tokens) {
        if (token.isTag && token.matched) state.Apply(token);
        else Append(runs, state.Current(), token.source);
    }
    return runs;
}

bool FontMarkup::ParseColor(std::u32string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != U'#') return false;
    // Alpha stays 255 when just six digits are given.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); ++i) {
        const char32_t c = text[i];
        int digit = -1;
        if (c >= U'0' && c <= U'9') digit = static_cast<int>(c - U'0');
        else if (c >= U'a' && c <= U'f') digit = static_cast<int>(c - U'a') + 10;
        else if (c >= U'A' && c <= U'F') digit = static_cast<int>(c - U'A') + 10;
        if (digit < 0) return false;
        uint8_t& byte = bytes[(i - 1) / 2];
        // Odd positions hold the high digit: for the pair 1F the 1 is stored first, then (1 << 4)
        // | 15 = 31.
        byte = static_cast<uint8_t>((i % 2 == 1 ? 0 : byte << 4) | digit);
    }
    // out is written once the digits have passed, so a failed parse leaves it untouched.
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
}

}  // namespace engine
