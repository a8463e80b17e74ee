/*
 * Drives the slider, dropdown, scroll view, page view and reorderable lists of the "ui_controls"
 * scene with simulated touches. The fixture loads the scene, and tests find controls by their path
 * below "UI". Tap and Drag work in screen coordinates, so the numbers in the tests rely on where
 * the scene places each control. Results are read from the control's value, from the notices its
 * listeners collect and from the positions or names of its child objects.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class ControlsTest : public ui_test::UiTest {
protected:
    ControlsTest() {
        Rt().Scenes().LoadScene("ui_controls", LoadMode::Single);
        Frames(2);
    }

    template <class T>
    T& Get(const std::string& path) {
        GameObject* object = Rt().Scenes().FindObject("UI/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    // A finger down at `from`, moved to `to` over a few frames, and lifted there.
    void Drag(Vector2 from, Vector2 to) {
        InputState& input = Ui().Input();
        input.TouchDown(0, from);
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            // Four equal steps with a frame after each: a drag from y 300 to y 100 passes 250, 200
            // and 150 on its way.
            input.TouchMove(0, from + (to - from) * (static_cast<float>(step) / 4.0f));
            Frames(1);
        }
        input.TouchUp(0, to);
        Frames(1);
    }

    // The names come in sibling order, so comparing the result checks the order of the elements as
    // well as which ones are there.
    std::vector<std::string> Names(const std::string& path) {
        std::vector<std::string> names;
        for (const Transform* child : Rt().Scenes().FindObject("UI/" + path)->GetTransform().Children()) {
            names.push_back(child->Owner().Name());
        }
        return names;
    }
};

TEST_F(ControlsTest, ASliderFollowsThePointer) {
    auto& slider = Get<Slider>("Slider");
    std::vector<float> notices;
    slider.OnValueChanged().AddListener([&notices](float v) { notices.push_back(v); });
    // This is 0.76 along a track 400 wide. On the slider's range of 0 to 10 that is 7.6, which
    // rounds to 8, and the fill below follows the rounded value.
    Tap(1000 + 400 * 0.76f, 520);
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f) << "whole numbers round";
    EXPECT_FLOAT_EQ(Get<RectTransform>("Slider/Fill").AnchorMax().x, 0.8f);
    // Picks the slider up where value 8 lies and ends 100 to the left of the track.
    Drag({1000 + 400 * 0.8f, 520}, {900, 520});
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "clamped at the left end";
    slider.SetValueWithoutNotify(5);
    // The value is now 5, yet the last notice is still the 0 from the drag.
    EXPECT_EQ(notices.back(), 0.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
}

TEST_F(ControlsTest, ADropdownChoosesFromItsList) {
    auto& dropdown = Get<Dropdown>("Dropdown");
    std::vector<int> notices;
    dropdown.OnValueChanged().AddListener([&notices](int v) { notices.push_back(v); });
    EXPECT_EQ(Get<Text>("Dropdown/Caption").GetText(), "English");
    Tap(1100, 730);
    ASSERT_TRUE(dropdown.IsExpanded());
    // One row for each option, made when the list opens.
    EXPECT_EQ(Names("Dropdown/List/Content").size(), 3u);
    Tap(1100, 850);  // the second row
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(notices, std::vector<int>{1});
    EXPECT_EQ(Get<Text>("Dropdown/Caption").GetText(), "German");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_TRUE(Names("Dropdown/List/Content").empty()) << "the rows go with the list";

    // The chosen index 1 does not exist in a list of one, so the value falls back to 0 and the
    // caption follows.
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(Get<Text>("Dropdown/Caption").GetText(), "Only");
}

TEST_F(ControlsTest, AScrollViewMovesItsContentWithinItsEdges) {
    auto& scroll = Get<ScrollRect>("Scroll");
    EXPECT_EQ(scroll.NormalizedPosition(), (Vector2{0, 1})) << "starts at the top-left";
    Drag({200, 300}, {200, 100});
    // The content can travel 800 vertically, so 200 upwards is a quarter of the way: 1 - 200 / 800
    // = 0.75.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75f, 1e-4f);
    scroll.SetNormalizedPosition({1, 0});
    EXPECT_EQ(Get<RectTransform>("Scroll/Content").AnchoredPosition(), (Vector2{-600, -800}));
    // Starts from the bottom edge, so the 290 dragged down is the whole distance from 0.
    Drag({200, 100}, {200, 390});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 290.0f / 800.0f, 1e-4f);
    // 510 of the 800 are still left above, and the wheel step reaches past them.
    Ui().Input().Scroll({200, 200}, {0, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "the wheel stops at the top";
}

TEST_F(ControlsTest, PagesSnapAndCountInactiveOnes) {
    auto& pages = Get<PageScrollView>("Pages");
    std::vector<int> settled;
    pages.OnPageSettled().AddListener([&settled](int page) { settled.push_back(page); });
    EXPECT_EQ(pages.PageCount(), 4);
    // Pages are 600 wide and page 3 sits at 3 * 600, so an inactive page keeps its place in the
    // row.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Pages/Content/Page3").AnchoredPosition().x, 1800.0f);

    Drag({900, 150}, {780, 150});  // a fifth of a page to the left
    // Gives the snap time to come to rest, since the settled notice is expected once, at the end.
    Frames(60);
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_EQ(settled, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Get<RectTransform>("Pages/Content").AnchoredPosition().x, -600.0f);

    // 30 of 600 is a twentieth of a page, against the fifth that was enough above.
    Drag({900, 150}, {870, 150});  // too short: back to the page it started on
    Frames(60);
    EXPECT_EQ(pages.CurrentPage(), 1);

    // Page 9 is clamped to the last index, 3. No frame runs before the checks, so position and
    // notice must both be there when the call returns.
    pages.GoToPage(9, true);
    EXPECT_EQ(pages.CurrentPage(), 3);
    EXPECT_FLOAT_EQ(Get<RectTransform>("Pages/Content").AnchoredPosition().x, -1800.0f);
    EXPECT_EQ(settled.back(), 3);
}

TEST_F(ControlsTest, ReorderableListsMoveElementsAndReturnRefusedDrops) {
    auto& hotBar = Get<ReorderableList>("HotBar");
    auto& backpack = Get<ReorderableList>("Backpack");
    std::vector<std::string> notices;
    // Builds a listener that writes its label, the element's name and the index into the shared
    // list, so one comparison covers which events came, for what and in which order.
    auto note = [&notices](const char* what) {
        return [&notices, what](GameObject* element, int index) {
            notices.push_back(std::string(what) + " " + element->Name() + " " + std::to_string(index));
        };
    };
    hotBar.OnElementRemoved().AddListener(note("hot-"));
    hotBar.OnElementAdded().AddListener(note("hot+"));
    backpack.OnElementRemoved().AddListener(note("bag-"));
    backpack.OnElementAdded().AddListener(note("bag+"));

    Drag({150, 550}, {140, 750});  // B onto the left half of E
    // B leaves index 1 of A, B, C. Dropped on the left half of E it goes in before E, at index 1
    // of D, E.
    EXPECT_EQ(notices, (std::vector<std::string>{"hot- B 1", "bag+ B 1"}));
    EXPECT_EQ(Names("HotBar"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names("Backpack"), (std::vector<std::string>{"D", "B", "E"}));

    notices.clear();
    Drag({50, 550}, {1500, 1000});  // A dropped on nothing
    // A returned element is still reported as removed and added again, so listeners must cope with
    // such a pair although the order has not changed.
    EXPECT_EQ(notices, (std::vector<std::string>{"hot- A 0", "hot+ A 0"}));
    EXPECT_EQ(Names("HotBar"), (std::vector<std::string>{"A", "C"}));

    notices.clear();
    hotBar.SetDropable(false);
    Drag({50, 750}, {50, 550});  // D into a list that takes no drops
    EXPECT_EQ(notices, (std::vector<std::string>{"bag- D 0", "bag+ D 0"}));
    EXPECT_EQ(Names("Backpack"), (std::vector<std::string>{"D", "B", "E"}));

    notices.clear();
    backpack.SetDraggable(false);
    // The same gesture as before, but now no drag starts, so not even a removal is reported.
    Drag({50, 750}, {50, 550});
    EXPECT_TRUE(notices.empty());
}

}  // namespace
