/*
 * Checks text measuring, line breaking, alignment, markup, decoding and the glyph atlas against
 * real font files. A string goes through FontLibrary::Layout, which returns one quad per drawn
 * glyph along with the total size and line count; Measure must give that same size. The tests
 * avoid exact pixel values of the font and compare sizes, counts and atlas areas with each other
 * instead. Each fixture test has its own library and registry, so its atlas is not shared with
 * other tests.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/FontMarkup.h"
#include "engine/render/TextureRegistry.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class FontTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can count on
    // loaded fonts.
    void SetUp() override { ASSERT_TRUE(_fonts.IsLoaded()) << "DejaVu fonts missing"; }

    TextLayout Layout(std::string_view text, TextSettings settings = {}) { return _fonts.Layout(text, settings); }

    // The box around all glyph quads, which is tighter than the layout's own size. It starts
    // inside out, so the text must draw at least one glyph for the result to mean anything.
    static RectF Ink(const TextLayout& layout) {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const GlyphQuad& g : layout.glyphs) {
            left = std::min(left, g.rect.x);
            top = std::min(top, g.rect.y);
            right = std::max(right, g.rect.XMax());
            bottom = std::max(bottom, g.rect.YMax());
        }
        return {left, top, right - left, bottom - top};
    }

    // Must stay above _fonts: members are built in this order, and the library is given this
    // registry when it is constructed.
    TextureRegistry _textures;
    FontLibrary _fonts{_textures};
};

}  // namespace

TEST_F(FontTest, MeasuresWidthWithSizeAndHeightByLines) {
    TextSettings small;
    small.size = 20;
    TextSettings big;
    big.size = 40;
    const Vector2 a = _fonts.Measure("Hello world", small);
    const Vector2 b = _fonts.Measure("Hello world", big);
    EXPECT_GT(a.x, 50.0f);
    // Twice the size gives about twice the width, with some slack instead of strict equality.
    EXPECT_NEAR(b.x / a.x, 2.0f, 0.03f);
    EXPECT_FLOAT_EQ(a.y, _fonts.LineHeight(20));
    EXPECT_FLOAT_EQ(_fonts.Measure("one\ntwo\nthree", small).y, 3 * _fonts.LineHeight(20));
    EXPECT_GT(_fonts.Measure("Hello world!", small).x, a.x);
    // Empty text has no height either, not that of one blank line.
    EXPECT_EQ(_fonts.Measure("", small), Vector2::Zero());
    small.lineSpacing = 2.0f;
    // The spacing applies to each line and not just to the gap between them: 2 lines * 2.0 = 4
    // line heights.
    EXPECT_FLOAT_EQ(_fonts.Measure("one\ntwo", small).y, 4 * _fonts.LineHeight(20));
}

TEST_F(FontTest, LayoutMatchesMeasureAndLeavesSpacesUndrawn) {
    TextSettings settings;
    const TextLayout layout = Layout("ab cd", settings);
    // The space moves the next letter on but gets no quad, so five characters give four glyphs.
    EXPECT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_EQ(layout.size, _fonts.Measure("ab cd", settings));
    EXPECT_EQ(layout.texture, _fonts.Atlas().Texture());
    for (const GlyphQuad& g : layout.glyphs) EXPECT_FALSE(g.uv.IsEmpty());
}

TEST_F(FontTest, WrapsAtSpacesWithinTheBoxAndBreaksLongWords) {
    TextSettings settings;
    settings.size = 24;
    settings.wrap = true;
    // The box height of 0 sets no limit here; the text still runs to as many lines as it needs.
    settings.box = {200, 0};
    const TextLayout layout = Layout("The quick brown fox jumps over the lazy dog again and again", settings);
    EXPECT_GT(layout.lineCount, 2);
    EXPECT_LE(layout.size.x, 200.0f);
    // The drawn quads may stick out a little past the measured width, so the ink gets one unit
    // more than the size.
    EXPECT_LE(Ink(layout).XMax(), 201.0f);
    EXPECT_FLOAT_EQ(layout.size.y, layout.lineCount * _fonts.LineHeight(24));

    // "aaaa" fits, "aaaa aaaa" does not: the break drops the space and keeps words whole.
    const float word = _fonts.Measure("aaaa", settings).x;
    // One and a half words wide, so that one word fits and two do not.
    settings.box = {word * 1.5f, 0};
    EXPECT_EQ(Layout("aaaa aaaa", settings).lineCount, 2);
    // The widest line is one word exactly, so the space at the break adds nothing to the width.
    EXPECT_FLOAT_EQ(_fonts.Measure("aaaa aaaa", settings).x, word);

    // There is no space to break at, so the word is split between letters, and all 26 must still
    // be drawn.
    const TextLayout longWord = Layout("abcdefghijklmnopqrstuvwxyz", settings);
    EXPECT_GT(longWord.lineCount, 1);
    EXPECT_EQ(longWord.glyphs.size(), 26u);
    EXPECT_LE(longWord.size.x, word * 1.5f);

    // The narrow box is still set, so the single line below comes from the flag alone.
    settings.wrap = false;
    EXPECT_EQ(Layout("aaaa bbbb", settings).lineCount, 1);
}

TEST_F(FontTest, AlignsInsideTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float expectX;  // where the ink's left, centre or right lands
        float expectY;  // where the line box's top, middle or bottom lands
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 200, 100},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 400, 200},
    };
    for (const Case& c : cases) {
        TextSettings settings;
        settings.box = {400, 200};
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const TextLayout layout = Layout("Hi", settings);
        const RectF ink = Ink(layout);
        // Picks the part of the ink that the alignment pins down: its left edge, its centre or its
        // right edge.
        const float inkX = c.horizontal == HorizontalAlign::Left     ? ink.x
                           : c.horizontal == HorizontalAlign::Center ? ink.x + ink.width / 2
                                                                     : ink.XMax();
        // A letter's ink does not begin and end exactly where its advance does, hence the slack of
        // 5.
        EXPECT_NEAR(inkX, c.expectX, 5.0f);
        // The ink sits inside the line box: its top below the box's top, its bottom above the box's bottom.
        const float lineTop = c.expectY - layout.size.y * (c.vertical == VerticalAlign::Top      ? 0.0f
                                                           : c.vertical == VerticalAlign::Middle ? 0.5f
                                                                                                 : 1.0f);
        EXPECT_GE(ink.y, lineTop);
        EXPECT_LE(ink.YMax(), lineTop + layout.size.y);
    }
}

TEST_F(FontTest, CentresEachLineOnItsOwn) {
    TextSettings settings;
    settings.horizontal = HorizontalAlign::Center;
    settings.box = {600, 0};
    const TextLayout layout = Layout("i\nwwwwww", settings);
    // One "i" and six "w"; the line break draws nothing.
    ASSERT_EQ(layout.glyphs.size(), 7u);
    const RectF narrow = layout.glyphs[0].rect;
    // Centred as one block, the "i" would sit at the left end of the wide line. Centred alone, its
    // middle is at 600 / 2 = 300.
    EXPECT_NEAR(narrow.x + narrow.width / 2, 300.0f, 4.0f);
}

TEST_F(FontTest, RichTextStylesRunsAndLeavesOtherTagsAsText) {
    // Each count tells whether the tags were used or drawn. "<b>open" gives 3 + 4 = 7 because an
    // unclosed tag stays text, and "<color=red>x</color>" gives 11 + 1 + 8 = 20.
    const struct {
        const char* text;
        size_t glyphs;
    } counts[] = {
        {"<b>Bold</b>", 4},
        {"<color=#FF0000>red</color>", 3},
        {"<size=50>big</size>", 3},
        {"<b><color=#00FF00AA>x</color></b>", 1},
        {"<i>x</i>", 8},             // not ours: drawn as typed
        {"<b>open", 7},              // never closed
        {"close</b>", 9},            // never opened
        {"<color=red>x</color>", 20},  // only #RRGGBB[AA] colours
        {"<size=big>x</size>", 18},
        {"a < b > c", 5},
    };
    for (const auto& c : counts) EXPECT_EQ(Layout(c.text).glyphs.size(), c.glyphs) << c.text;

    TextSettings plain;
    plain.richText = false;
    // With rich text off, the tags count as letters: 3 + 4 + 4 = 11.
    EXPECT_EQ(Layout("<b>Bold</b>", plain).glyphs.size(), 11u);
}

TEST_F(FontTest, RichTextTagsChangeWeightColourAndSize) {
    TextSettings settings;
    settings.color = {0.1f, 0.2f, 0.3f, 1.0f};
    // The tags draw nothing, so the extra width can only come from the bold face.
    EXPECT_GT(_fonts.Measure("<b>Bold words</b>", settings).x, _fonts.Measure("Bold words", settings).x);

    const TextLayout coloured = Layout("<color=#FF000080>r</color>g", settings);
    ASSERT_EQ(coloured.glyphs.size(), 2u);
    EXPECT_NEAR(coloured.glyphs[0].color.r, 1.0f, 1e-6f);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(coloured.glyphs[0].color.a, 128 / 255.0f, 1e-6f);
    // After the closing tag the colour goes back to the one from the settings.
    EXPECT_EQ(coloured.glyphs[1].color, settings.color);

    const TextLayout sized = Layout("H<size=64>H</size>", settings);
    ASSERT_EQ(sized.glyphs.size(), 2u);
    // "H" is flat at top and bottom, so its height follows the font size: 64 against the default,
    // which is half of that.
    EXPECT_NEAR(sized.glyphs[1].rect.height / sized.glyphs[0].rect.height, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(sized.size.y, _fonts.LineHeight(64)) << "the tallest run sets the line";
    EXPECT_NEAR(sized.glyphs[0].rect.YMax(), sized.glyphs[1].rect.YMax(), 1.0f) << "one baseline";
}

TEST_F(FontTest, DecodesUtf8AndDrawsMissingGlyphsAsQuestionMarks) {
    const TextLayout accents = Layout("café Ünïçødé");
    // Four letters and seven, without the space. Counting bytes instead of characters would give
    // more.
    EXPECT_EQ(accents.glyphs.size(), 11u);
    const TextLayout e = Layout("e");
    const TextLayout eAcute = Layout("é");
    // The accented letter has its own place in the atlas and is not drawn as a plain "e".
    EXPECT_NE(e.glyphs[0].uv, eAcute.glyphs[0].uv);

    const TextLayout question = Layout("?");
    const TextLayout missing = Layout("\xE4\xB8\xAD");  // a CJK ideograph DejaVu Sans lacks
    ASSERT_EQ(missing.glyphs.size(), 1u);
    // The same atlas area as the question mark means that the very same glyph is drawn.
    EXPECT_EQ(missing.glyphs[0].uv, question.glyphs[0].uv);

    // The literal is split because "\xFFb" would be read as one longer hex number. FF can start no
    // character and C3 needs a following byte, so each becomes one replacement while the letters
    // around them survive.
    EXPECT_EQ(FontMarkup::DecodeUtf8("a\xFF" "b\xC3"), (std::u32string{U'a', FontMarkup::REPLACEMENT, U'b', FontMarkup::REPLACEMENT}));
    // These two bytes spell "/" in a longer form than UTF-8 allows, and the pair gives one
    // replacement, not two.
    EXPECT_EQ(FontMarkup::DecodeUtf8("\xC0\xAF"), std::u32string(1, FontMarkup::REPLACEMENT)) << "overlong";
    EXPECT_EQ(Layout("x\xFFy").glyphs.size(), 3u);
}

TEST_F(FontTest, GlyphsAreRasterisedOnceIntoTheAtlas) {
    const TextureInfo* atlas = _textures.Find(_fonts.Atlas().Texture());
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->format, TextureFormat::Alpha8);
    // The revision is copied, since atlas points at the live entry, whose fields change as glyphs
    // are added.
    const uint32_t before = atlas->revision;
    Layout("abc");
    const size_t glyphs = _fonts.Atlas().GlyphCount();
    const uint32_t after = atlas->revision;
    EXPECT_GT(after, before);
    // The same letters in another order: everything is already in the atlas, so neither the glyph
    // count nor the revision may move.
    Layout("cab");
    EXPECT_EQ(_fonts.Atlas().GlyphCount(), glyphs);
    EXPECT_EQ(atlas->revision, after);
    // At least one strongly covered pixel shows that shapes were really drawn and not just given
    // room.
    EXPECT_TRUE(std::any_of(atlas->pixels.begin(), atlas->pixels.end(), [](uint8_t p) { return p > 200; }));
}

TEST(FontMarkupTest, ParsesHexColours) {
    Color c;
    EXPECT_TRUE(FontMarkup::ParseColor(U"#336699", c));
    // Each pair of hex digits is divided by 255, and six digits without an alpha mean fully
    // opaque.
    EXPECT_EQ(c, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}));
    EXPECT_TRUE(FontMarkup::ParseColor(U"#aabbcc00", c));
    EXPECT_EQ(c.a, 0.0f);
    // In turn: no "#", five digits, a letter that is not a hex digit, and seven digits.
    for (const char32_t* bad : {U"336699", U"#33669", U"#33669G", U"#3366991"}) EXPECT_FALSE(FontMarkup::ParseColor(bad, c));
}

// Uses no fixture, because FontTest insists on loaded fonts.
TEST(FontLibraryTest, MissingFontFilesGiveEmptyTextNotACrash) {
    std::vector<std::string> logged;
    const auto previous = platform::Log::SetSink([&](platform::LogLevel, std::string_view line) { logged.emplace_back(line); });
    TextureRegistry textures;
    FontLibrary fonts(textures, "/nowhere/regular.ttf", "/nowhere/bold.ttf");
    // The failures are logged while the library is being built, so the sink is needed no longer
    // than that. It refers to the local list and must not stay installed.
    platform::Log::SetSink(previous);
    // One line per file: the regular face failing does not stop the bold one from being tried.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "/nowhere/regular.ttf: cannot open font");
    EXPECT_FALSE(fonts.IsLoaded());
    EXPECT_EQ(fonts.Measure("text", {}), Vector2::Zero());
    EXPECT_TRUE(fonts.Layout("text", {}).glyphs.empty());
}
