/*
 * Checks the list of quads that the UI hands over for drawing: their order, colour, clipping and
 * cutting. Each test builds a small canvas in code and runs a frame, which brings the list up to
 * date, before reading it.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using DrawListTest = ui_test::UiTest;

TEST_F(DrawListTest, QuadsComeInDrawOrderWithInheritedAlpha) {
    // Made first but given the higher sort order, so that creation order alone would put the quads
    // the wrong way round.
    GameObject& top = MakeCanvas("Top", 1);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    GameObject& panel = MakeImage("Panel", bottom, 0, 0, 400, 400);
    panel.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage("Inside", panel, 10, 10, 50, 50).GetComponent<Image>()->SetColor({0, 1, 0, 0.5f});
    MakeImage("Over", top, 0, 0, 10, 10);
    Frames(1);

    const std::vector<UiQuad>& quads = Ui().DrawList();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 0.5f));
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25, with the colour unchanged.
    EXPECT_EQ(quads[1].color, Color(0, 1, 0, 0.25f));
    EXPECT_EQ(quads[1].rect, (RectF{10, 10, 50, 50}));
    EXPECT_EQ(quads[2].rect, (RectF{0, 0, 10, 10})) << "the higher sort order comes last, on top";

    bottom.GetComponent<Canvas>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Ui().DrawList().size(), 1u) << "a disabled canvas draws nothing but keeps its objects";
    EXPECT_TRUE(panel.ActiveInHierarchy());
}

TEST_F(DrawListTest, TextBecomesClippedGlyphs) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& viewport = MakeBox("Viewport", canvas, 0, 0, 100, 100);
    viewport.AddComponent<RectMask>();
    GameObject& label = MakeBox("Label", viewport, 0, 0, 1000, 100);
    label.AddComponent<Text>().SetText("Hello <b>there</b>");
    Frames(1);
    const std::vector<UiQuad>& quads = Ui().DrawList();
    // "Hello" and "there" have ten letters between them, so at least ten quads are due.
    ASSERT_GE(quads.size(), 10u);
    // The label is 1000 wide, but its glyphs carry the mask's rect as their clip.
    EXPECT_EQ(quads[0].clip, (RectF{0, 0, 100, 100}));
    EXPECT_FALSE(label.GetComponent<Text>()->RaycastTarget()) << "labels catch no touches unless told";
}

TEST_F(DrawListTest, ABorderedPictureKeepsItsCorners) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Panel", canvas, 100, 100, 400, 200).GetComponent<Image>();
    image->SetSprite("ui/slot.png");  // 32 x 32
    image->SetBorder(8);
    Frames(1);
    const std::vector<UiQuad>& quads = Ui().DrawList();
    // Three rows of three, listed from the top-left, so 4 is the middle and 8 the bottom-right
    // corner.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].rect, (RectF{100, 100, 8, 8})) << "top-left corner";
    // The border takes 8 of 32 pixels, a quarter of the picture, so the top strip starts at v =
    // 0.75.
    EXPECT_EQ(quads[0].uv, (RectF{0, 0.75f, 0.25f, 0.25f})) << "from the picture's top-left (v runs up)";
    // Loses the border on both sides: 400 - 16 = 384 and 200 - 16 = 184.
    EXPECT_EQ(quads[4].rect, (RectF{108, 108, 384, 184})) << "the middle stretches";
    EXPECT_EQ(quads[8].rect, (RectF{492, 292, 8, 8}));
}

}  // namespace
