/*
 * Checks where UI rects end up on the screen, from anchors and scaling to layout groups, the
 * aspect fitter and projection between world and canvas. The tests build objects in code, call
 * LayoutNow() and compare screen rects, so a change to a transform or child counts only after a
 * layout pass. The expected numbers assume a 1920 x 1080 screen unless a test sets another size,
 * with y running down from the top.
 */
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiProjection.h"
#include "tests/engine/ui/UiTest.h"

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

using LayoutTest = ui_test::UiTest;

// Compares side by side, so that a failure shows which one is off, with the small tolerance that
// float results need.
void ExpectRect(const RectF& actual, RectF expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

RectF ScreenRectOf(const GameObject& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }

TEST_F(LayoutTest, AnchorsPivotAndScalePlaceTheRect) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeBox("Panel", canvas, 0, 0, 0, 0);
    auto* rect = panel.GetComponent<RectTransform>();
    // The size is the anchor span plus the size delta, and the pivot point lies at the anchors
    // plus the position. For the centred case, x = 960 + 10 - 0.5 * 200 = 870 and y = 540 + 20 -
    // 0.5 * 100 = 510.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        RectF expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50, 1820, 980}},    // stretched with a margin
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {870, 510, 200, 100}},  // centred
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1810, 1020, 100, 50}},     // bottom-right corner
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1920, 80}},             // a strip across the top
    };
    for (const Case& c : cases) {
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.position);
        rect->SetSizeDelta(c.size);
        Ui().LayoutNow();
        ExpectRect(rect->ScreenRect(), c.expected);
    }

    // Scaled about its pivot, children with it.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({200, 100});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = MakeImage("Child", panel, 10, 10, 20, 20);
    Ui().LayoutNow();
    // Unscaled, the rect would be 200 x 100 at (860, 490). Doubled about its centre (960, 540), it
    // starts at (760, 440).
    ExpectRect(rect->ScreenRect(), {760, 440, 400, 200});
    // The child's offset doubles along with its size: 760 + 2 * 10 = 780.
    ExpectRect(ScreenRectOf(child), {780, 460, 40, 40});
    // This point is on the child only if the hit test uses the scaled rect.
    EXPECT_EQ(HitAt(790, 470), &child);
}

TEST_F(LayoutTest, TheCanvasScalesToTheReferenceResolution) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& box = MakeImage("Box", canvas, 0, 0, 100, 100);
    Ui().SetScreenSize(960, 540);
    Ui().LayoutNow();
    // Half the reference size in both directions gives a factor of 0.5.
    ExpectRect(ScreenRectOf(box), {0, 0, 50, 50});
    // Width asks for 2400 / 1920 = 1.25 and height for 1. The factor is their geometric mean,
    // about 1.118, so both directions weigh the same.
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor({2400, 1080}), std::sqrt(2400.0f / 1920.0f));
}

TEST_F(LayoutTest, LayoutGroupsSkipInactiveChildren) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& row = MakeBox("Row", canvas, 0, 0, 1000, 100);
    row.AddComponent<HorizontalLayoutGroup>();
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&MakeImage("Cell", row, 0, 0, 100, 50));
    cells[1]->SetActive(false);
    Ui().LayoutNow();
    EXPECT_FLOAT_EQ(ScreenRectOf(*cells[0]).x, 0);
    EXPECT_FLOAT_EQ(ScreenRectOf(*cells[2]).x, 100) << "the inactive cell takes no room";
    EXPECT_FLOAT_EQ(ScreenRectOf(*cells[3]).x, 200);

    cells[1]->SetActive(true);
    // No LayoutNow() follows, so the rebuild alone must move the last cell from 200 to 300.
    row.GetComponent<HorizontalLayoutGroup>()->RebuildImmediate();
    EXPECT_FLOAT_EQ(ScreenRectOf(*cells[3]).x, 300) << "an immediate rebuild places it in the same frame";
}

TEST_F(LayoutTest, AGridFillsRowsAndFitsItsHeight) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& grid = MakeBox("Grid", canvas, 0, 0, 350, 10);
    grid.AddComponent<GridLayoutGroup>();
    std::vector<GameObject*> cells;
    // The cells' own size of 1 x 1 must give way to the grid's cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeImage("Cell", grid, 0, 0, 1, 1));
    cells[0]->SetActive(false);
    Ui().LayoutNow();
    // 100 x 100 cells, three to a row of 350.
    ExpectRect(ScreenRectOf(*cells[1]), {0, 0, 100, 100});
    // The inactive first cell takes no slot, so cells 1 to 3 fill the first row and cell 4 starts
    // the second.
    ExpectRect(ScreenRectOf(*cells[3]), {200, 0, 100, 100});
    ExpectRect(ScreenRectOf(*cells[4]), {0, 100, 100, 100});
    EXPECT_FLOAT_EQ(ScreenRectOf(grid).height, 10) << "no fitting unless asked";
}

TEST_F(LayoutTest, TheFitterKeepsTheAspectRatio) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto& fitter = canvas.AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(1.5f);
    fitter.SetMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    Ui().LayoutNow();
    // The height stays 1080, the width becomes 1080 * 1.5 = 1620, and the 300 left over is split
    // evenly, 150 on each side.
    ExpectRect(ScreenRectOf(canvas), {150, 0, 1620, 1080});
    fitter.SetEnabled(false);
    Ui().LayoutNow();
    // Switching the fitter off gives the canvas its full screen back.
    ExpectRect(ScreenRectOf(canvas), {0, 0, 1920, 1080});
}

TEST_F(LayoutTest, WorldPointsMapOntoTheCanvas) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& marker = MakeBox("Marker", canvas, 100, 100, 200, 200);
    Camera& camera = Rt().CreateObject("Camera").AddComponent<Camera>();
    Ui().LayoutNow();
    const auto& rect = *marker.GetComponent<RectTransform>();
    Vector2 local;
    ASSERT_TRUE(UiProjection::WorldToLocalPoint(camera, {0, 0, 10}, rect, local));
    // The camera has not been moved and looks along z, so the point is seen at (960, 540).
    // Measured from the marker's corner at (100, 100) that is (860, 440).
    EXPECT_NEAR(local.x, 860, 0.01f) << "the middle of the screen, in the marker's units";
    EXPECT_NEAR(local.y, 440, 0.01f);
    EXPECT_FALSE(UiProjection::WorldToLocalPoint(camera, {0, 0, -10}, rect, local)) << "behind the camera";

    const Vector3 world = UiProjection::LocalToWorldPoint(camera, {0, 0}, rect, 10);
    Vector2 back;
    // Going to the world and back must give the starting point, within a tolerance for float
    // error.
    ASSERT_TRUE(UiProjection::WorldToLocalPoint(camera, world, rect, back));
    EXPECT_NEAR(back.x, 0, 0.05f);
    EXPECT_NEAR(back.y, 0, 0.05f);
    EXPECT_NEAR(world.z, 10, 1e-3f) << "depth along the view";
}

}  // namespace
