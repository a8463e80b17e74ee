/*
 * Checks which object a touch lands on and which events follow from it. The first tests build
 * overlapping images and ask HitAt for the catcher at a point, varying draw order, masks, groups
 * and shape. The others feed touches through the input state, run frames so that they are handled,
 * and compare what buttons or Recorder components heard. Coordinates are screen positions with y
 * running down.
 */
#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

using HitTestTest = ui_test::UiTest;

TEST_F(HitTestTest, TheTopMostCatcherInDrawOrderWins) {
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& high = MakeCanvas("High", 5);
    GameObject& back = MakeImage("Back", low, 0, 0, 400, 400);
    GameObject& front = MakeImage("Front", low, 100, 100, 100, 100);
    GameObject& child = MakeImage("Child", back, 300, 300, 50, 50);
    GameObject& over = MakeImage("Over", high, 0, 0, 50, 50);
    EXPECT_EQ(HitAt(150, 150), &front) << "a later sibling lies above";
    EXPECT_EQ(HitAt(320, 320), &child) << "a child lies above its parent";
    EXPECT_EQ(HitAt(10, 10), &over) << "a higher sort order lies above";
    EXPECT_EQ(HitAt(390, 10), &back);
    EXPECT_EQ(HitAt(500, 500), nullptr);

    front.GetComponent<Image>()->SetRaycastTarget(false);
    high.GetComponent<Canvas>()->SetEnabled(false);
    // Front still lies above this point, but with its raycast target off the touch falls through
    // to Back.
    EXPECT_EQ(HitAt(150, 150), &back);
    EXPECT_EQ(HitAt(10, 10), &back);
    child.SetActive(false);
    EXPECT_EQ(HitAt(320, 320), &back);
}

TEST_F(HitTestTest, AMaskClipsWhatCatchesTouches) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& viewport = MakeBox("Viewport", canvas, 0, 0, 200, 200);
    viewport.AddComponent<RectMask>();
    GameObject& content = MakeImage("Content", viewport, 0, 0, 1000, 100);
    EXPECT_EQ(HitAt(150, 50), &content);
    // The content reaches to 1000, but the mask ends at 200, and the part outside it catches
    // nothing.
    EXPECT_EQ(HitAt(250, 50), nullptr);
}

TEST_F(HitTestTest, CanvasGroupsPassInteractableAndRaycastsDown) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeImage("Panel", canvas, 0, 0, 800, 800);
    GameObject& inner = MakeBox("Inner", panel, 0, 0, 800, 800);
    int clicks = 0;
    Button& button = MakeButton("Button", inner, 100, 100, 200, 100, clicks);
    auto& group = panel.AddComponent<CanvasGroup>();

    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(button.Interactable()) << "its own flag is untouched";
    Tap(150, 150);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(HitAt(150, 150), &button.Owner()) << "a control that takes no input still catches the touch";

    auto& fresh = inner.AddComponent<CanvasGroup>();
    // This group sits between the panel and the button, so the search for groups going up from the
    // button ends here and the panel's refusal no longer counts.
    fresh.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable()) << "a group that ignores its parents starts afresh";
    // Once disabled it no longer shields the button, which the rest of the test needs: the panel's
    // group must reach the button again.
    fresh.SetEnabled(false);

    group.SetInteractable(true);
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);

    group.SetBlocksRaycasts(false);
    // The panel's own image lies under the button and lets the touch through too, so nothing is
    // hit.
    EXPECT_EQ(HitAt(150, 150), nullptr) << "touches pass through the whole group";
    Tap(150, 150);
    EXPECT_EQ(clicks, 1);
}

// Records what a control hears.
class Recorder : public Component, public PressHandler, public DragHandler, public DropHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(const PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { heard.push_back("begin"); }
    // Keeps only the whole part of the horizontal movement since the last event, enough to tell
    // drags apart.
    void OnDrag(const PointerEventData& data) override { heard.push_back("drag " + std::to_string(int(data.delta.x))); }
    void OnEndDrag(const PointerEventData&) override { heard.push_back("end"); }
    void OnDrop(const PointerEventData&) override { heard.push_back("drop"); }
};

TEST_F(HitTestTest, UpAndDragGoToTheControlThatGotTheDown) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto& a = MakeImage("A", canvas, 0, 0, 100, 100).AddComponent<Recorder>();
    auto& b = MakeImage("B", canvas, 200, 0, 100, 100).AddComponent<Recorder>();
    InputState& input = Ui().Input();

    input.TouchDown(0, {50, 50});
    Frames(1);
    input.TouchMove(0, {55, 50});  // below the drag threshold
    Frames(1);
    input.TouchMove(0, {250, 50});
    Frames(1);
    input.TouchUp(0, {250, 50});
    Frames(1);
    // The first move, of 5, stays silent. The drag begins with the second, whose delta counts from
    // there: 250 - 55 = 195. The finger lifts away from A, so there is no click, and the up comes
    // before the end of the drag.
    EXPECT_EQ(a.heard, (std::vector<std::string>{"down", "begin", "drag 195", "up", "end"}));
    // B lies under the finger at the end, yet it hears only the drop, because the press belongs to
    // A.
    EXPECT_EQ(b.heard, std::vector<std::string>{"drop"});

    a.heard.clear();
    b.heard.clear();
    input.TouchDown(0, {50, 50});
    input.TouchMove(0, {52, 52});
    input.TouchUp(0, {52, 52});
    // Down, move and up all arrive within one frame and must still be handled in order.
    Frames(1);
    EXPECT_EQ(a.heard, (std::vector<std::string>{"down", "up", "click"})) << "a small wobble is still a click";

    a.heard.clear();
    input.TouchDown(0, {50, 50});
    Frames(1);
    // Hiding a control that has no part in the press must not disturb it.
    b.Owner().SetActive(false);
    input.TouchUp(0, {50, 50});
    Frames(1);
    EXPECT_EQ(a.heard, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(HitTestTest, AClickNeedsTheUpOverTheSameControl) {
    GameObject& canvas = MakeCanvas("Canvas");
    int clicksA = 0;
    int clicksB = 0;
    MakeButton("A", canvas, 0, 0, 100, 100, clicksA);
    MakeButton("B", canvas, 200, 0, 100, 100, clicksB);
    Ui().Input().TouchDown(0, {50, 50});
    Frames(1);
    Ui().Input().TouchUp(0, {250, 50});
    Frames(1);
    // A had the down without the up and B the up without the down, so neither counts a click.
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
    // A lifted finger is over nothing, even though it was released above B.
    EXPECT_FALSE(Ui().IsPointerOverUi(0));
}

}  // namespace

namespace {

TEST_F(HitTestTest, ARoundCatcherTakesTouchesInsideItsCircleOnly) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& back = MakeImage("Back", canvas, 0, 0, 400, 400);
    GameObject& round = MakeImage("Round", back, 100, 100, 200, 100);
    round.GetComponent<Image>()->SetRoundHit(true);
    EXPECT_EQ(HitAt(200, 150), &round) << "the centre";
    // The ellipse has its centre at (200, 150) and half axes of 100 and 50. This point is 95 to
    // the left: 0.95 squared is 0.90, below 1 and so inside.
    EXPECT_EQ(HitAt(105, 150), &round) << "inside the ellipse near its left end";
    // 90 left and 40 up gives 0.81 + 0.64 = 1.45, which is outside.
    EXPECT_EQ(HitAt(110, 110), &back) << "a corner of the rect is outside the ellipse: the touch falls through";
    EXPECT_EQ(HitAt(290, 190), &back);
    // 46 above the centre: 0.92 squared is 0.85.
    EXPECT_EQ(HitAt(200, 104), &round) << "just inside its top";
}

}  // namespace
