/*
 * Drives fades, a floating label and easing curves through a loaded scene and compares alpha,
 * position, colour and click counts at chosen moments. The fixture loads the screen, keeps
 * pointers to it and to its disappear object, and counts button clicks. Tests then advance time in
 * frames and switch the screen with Hide and Show, so each expected value depends on the frames
 * run before it.
 */
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenVisibility.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TweenTest : public ui_test::UiTest {
protected:
    // One frame runs before the lookups, and every test starts with that frame already played.
    TweenTest() {
        Rt().Scenes().LoadScene("ui_screens", LoadMode::Single);
        Frames(1);
        _screen = Rt().Scenes().FindObject("UI/Screen");
        _disappear = Rt().Scenes().FindObject("UI/ScreenDisappear");
        Rt().Scenes().FindObject("UI/Screen/Button")->GetComponent<Button>()->OnClick().AddListener([this] { ++_clicks; });
    }

    float Alpha() const { return _screen->GetComponent<CanvasGroup>()->Alpha(); }
    // Adding 0.5 before the cast rounds to the nearest frame instead of down: 0.1 s gives 6
    // frames, and 0.25 s gives 15.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameObject* _screen = nullptr;
    GameObject* _disappear = nullptr;
    int _clicks = 0;
};

TEST_F(TweenTest, ShowingPlaysTheAppearAnimationFromItsStartEveryTime) {
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    ScreenVisibility::Hide(*_screen, _disappear);
    Seconds(0.1f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    Seconds(0.2f);
    EXPECT_FALSE(_screen->ActiveSelf()) << "the disappear animation deactivates the screen at its end";
    EXPECT_FALSE(_disappear->ActiveSelf());

    ScreenVisibility::Show(*_screen, _disappear);
    // No frame runs between Show and this check, so Show itself has to put alpha back to zero.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.1f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
}

TEST_F(TweenTest, ADisappearingScreenIgnoresPresses) {
    Seconds(0.5f);
    Tap(960, 540);
    EXPECT_EQ(_clicks, 1);
    ScreenVisibility::Hide(*_screen, _disappear);
    Frames(1);
    Tap(960, 540);
    EXPECT_EQ(_clicks, 1) << "a second press while the screen fades out does nothing";
    std::string refusal;
    // Clicking through the service skips the touch input and also yields the reason for the
    // refusal.
    EXPECT_FALSE(Ui().Click(*Rt().Scenes().FindObject("UI/Screen/Button"), refusal));
    EXPECT_EQ(refusal, "is not interactable");

    ScreenVisibility::Show(*_screen, _disappear);
    Frames(1);
    Tap(960, 540);
    EXPECT_EQ(_clicks, 2) << "stopping the disappear animation lifts the block";
}

TEST_F(TweenTest, FloatAndFadeReturnsToWhereItStood) {
    auto* label = Rt().Scenes().FindObject("UI/Screen/Label")->GetComponent<RectTransform>();
    Seconds(0.25f);
    // A quarter of a second is the midpoint: half the alpha is gone.
    EXPECT_NEAR(label->AnchoredPosition().y, -350.0f, 5.0f);
    EXPECT_NEAR(label->Owner().GetComponent<Graphic>()->GetColor().a, 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(label->AnchoredPosition().y, -300.0f);
    EXPECT_FLOAT_EQ(label->Owner().GetComponent<Graphic>()->GetColor().a, 0.0f);
}

TEST_F(TweenTest, EasingsStartAtZeroAndEndAtOne) {
    for (Tween::Ease ease : {Tween::Ease::Linear, Tween::Ease::InQuad, Tween::Ease::OutQuad, Tween::Ease::InOutQuad,
                             Tween::Ease::OutBack}) {
        EXPECT_NEAR(Tween::Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Tween::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    }
    // Callers can't assume a result within 0 to 1.
    EXPECT_GT(Tween::Evaluate(Tween::Ease::OutBack, 0.7f), 1.0f) << "overshoots before settling";
}

}  // namespace
