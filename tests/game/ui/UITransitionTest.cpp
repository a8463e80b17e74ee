/*
 * Checks the screen cover that hides a scene change: fading in closes it and then runs a callback,
 * and fading out opens it and puts it away. The tests start fades through the shared instance and
 * step time to look at them halfway and at the end. A callback belongs to one fade-in and runs at
 * most once.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UITransition.h"
#include "tests/game/ui/UiGameTest.h"

using namespace engine;
using game::UITransition;

namespace {

class UITransitionTest : public ui_game_test::UiGameTest {
protected:
    UITransitionTest() {
        Place("screens/fade.json");
        _cover = Find("Fade/Cover");
    }

    float CoverAlpha() const { return _cover->GetComponent<ui::CanvasGroup>()->Alpha(); }

    GameObject* _cover = nullptr;
};

TEST_F(UITransitionTest, TheFadeRunsItsCallbackOnceWhenTheCoverIsClosed) {
    ASSERT_NE(UITransition::Instance(), nullptr);
    int runs = 0;
    UITransition::Instance()->FadeIn([&runs] { ++runs; });
    Seconds(0.2f);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(_cover->ActiveSelf());
    EXPECT_TRUE(Ui().IsPointerOverUi(Vector2{960, 540})) << "the closing cover catches touches";
    Seconds(0.3f);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);

    // The finished fade has already used up its callback, so completing it again finds nothing to
    // run.
    UITransition::Instance()->CompleteFadeIn();
    EXPECT_EQ(runs, 1) << "a late completion does not run the scene change again";

    UITransition::Instance()->FadeOut();
    Seconds(0.5f);
    EXPECT_FALSE(_cover->ActiveSelf());
    EXPECT_FALSE(Ui().IsPointerOverUi(Vector2{960, 540}));
}

TEST_F(UITransitionTest, EveryFadeInPlaysAgainWithTheLatestCallback) {
    std::vector<int> ran;
    for (int round = 0; round < 2; ++round) {
        UITransition::Instance()->FadeIn([&ran] { ran.push_back(1); });
        // Both calls come before any frame, and the second replaces the first one's callback. The
        // rounds therefore add 10 and 11, and 1 must not appear.
        UITransition::Instance()->FadeIn([&ran, round] { ran.push_back(10 + round); });
        Seconds(0.5f);
        UITransition::Instance()->FadeOut();
        Seconds(0.5f);
    }
    EXPECT_EQ(ran, (std::vector<int>{10, 11}));
}

TEST_F(UITransitionTest, FadingInDuringAFadeOutStopsIt) {
    int runs = 0;
    UITransition::Instance()->FadeIn([&runs] { ++runs; });
    Seconds(0.5f);
    UITransition::Instance()->FadeOut();
    // Only 6 frames, so the fade-out is still running when the next fade-in begins.
    Seconds(0.1f);
    UITransition::Instance()->FadeIn([&runs] { ++runs; });
    Seconds(0.5f);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(_cover->ActiveSelf()) << "the stopped fade-out did not put the cover away";
    EXPECT_FALSE(Find("Fade/Disappear")->ActiveSelf());
}

}  // namespace
