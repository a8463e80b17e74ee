/*
 * Checks how touches on the look pad become look axes and button taps. Fingers are scripted on the
 * input state and each Frames call lets the pad and the player's update see them; a ButtonProbe
 * then counts the button releases a tap causes. The cases cover the time and distance limits of a
 * tap, several fingers at once, scaling with the screen size, and pads that measure movement in
 * different ways.
 */
#include "tests/game/world/WorldTest.h"

#include "game/world/PlayerController.h"
#include "game/world/TouchPad.h"

#include <string>

namespace {

using engine::Vector2;

// Counts the frames in which a button went up, as the player's update sees them.
class ButtonProbe : public engine::Component {
public:
    std::string button;
    int ups = 0;
    void Update() override {
        // GetButtonUp is asked once per update, so a release lasting two frames would count twice
        // and show up in the tests.
        if (engine::Runtime::Get().Service<engine::InputService>()->State().GetButtonUp(button)) ++ups;
    }
};

class TouchPadTest : public world_test::WorldTest {
protected:
    ButtonProbe& Probe(const std::string& button) {
        auto& probe = Rt().CreateObject("Probe " + button).AddComponent<ButtonProbe>();
        probe.button = button;
        return probe;
    }
    // A finger down, moved along the offsets one frame each, then held and lifted.
    void Touch(int finger, Vector2 at, std::initializer_list<Vector2> moves, int heldFrames) {
        // Each step is followed by a frame, so a touch lasts one frame plus one per move plus
        // heldFrames: with no move and 30 held frames that is 31, or 0.52 s.
        Input().TouchDown(finger, at);
        Frames(1);
        for (const Vector2 move : moves) {
            at = at + move;
            Input().TouchMove(finger, at);
            Frames(1);
        }
        Frames(heldFrames);
        Input().TouchUp(finger, at);
        Frames(1);
    }
    float LookX() { return Input().GetAxis(game::PlayerController::LOOK_X_AXIS); }
    game::TouchPad& Pad() { return *ThePlayer().TouchPad(); }
};

TEST_F(TouchPadTest, ATapIsAShortTouchThatBarelyMoved) {
    Load("player_hub");
    ButtonProbe& interact = Probe(game::Player::INTERACT_BUTTON);
    struct Case {
        std::initializer_list<Vector2> moves;
        int heldFrames;
        int taps;
    };
    const Case cases[] = {
        {{}, 0, 1},                       // down and up in a frame or two
        {{{0.6f, 0.6f}}, 26, 1},          // 0.85 off, under the threshold, 0.47 s
        {{}, 30, 0},                      // held past 0.5 s
        {{{0.8f, 0.8f}}, 0, 0},           // 1.13 off: a drag, no tap
        {{{1.5f, 0}, {-1.5f, 0}}, 0, 0},  // back where it began is still no tap
    };
    for (const Case& c : cases) {
        interact.ups = 0;
        Touch(0, {900, 500}, c.moves, c.heldFrames);
        EXPECT_EQ(interact.ups, c.taps) << c.heldFrames << " frames, " << c.moves.size() << " moves";
    }
    interact.ups = 0;
    TapAt({900, 500});
    // TapAt puts the finger down and up before one frame. The three further frames would reveal a
    // release that lingers.
    Frames(3);
    EXPECT_EQ(interact.ups, 1) << "a tap releases the button for exactly one update";
}

TEST_F(TouchPadTest, ASecondFingerTapsWhileTheFirstDragsOn) {
    Load("player_hub");
    ButtonProbe& interact = Probe(game::Player::INTERACT_BUTTON);
    Input().TouchDown(0, {600, 500});
    Frames(1);
    Input().TouchMove(0, {600.5f, 500});
    Frames(1);
    // The hub's pad reports the offset from where the finger went down, not the last step. Further
    // down the finger goes back from 600.5 to 600.25 and the axis reads 0.25, not -0.25.
    EXPECT_FLOAT_EQ(LookX(), 0.5f);
    Input().TouchDown(1, {1200, 300});
    Frames(3);
    Input().TouchUp(1, {1200, 300});
    Frames(1);
    EXPECT_EQ(interact.ups, 1) << "the second finger is the last touch: its short touch is a tap";
    EXPECT_TRUE(Pad().IsDragging());
    Input().TouchMove(0, {600.25f, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(LookX(), 0.25f) << "the first finger still drives the look";
    // The position stays with the dragging finger although another one touched the pad later.
    EXPECT_EQ(Pad().CurrentTouchPosition(), (Vector2{600.25f, 500}));
    Input().TouchUp(0, {600.25f, 500});
    Frames(1);
    EXPECT_FALSE(Pad().IsDragging());
    EXPECT_EQ(LookX(), 0.0f);
}

TEST_F(TouchPadTest, AnotherFingerLiftingNeitherMovesNorFreezesTheLook) {
    Load("player_hub");
    Input().TouchDown(0, {100, 1000});  // on the joystick, over the pad
    Frames(1);
    Input().TouchDown(1, {900, 500});  // the pad's drag
    Frames(1);
    Input().TouchMove(1, {900.5f, 500});
    Frames(1);
    ASSERT_FLOAT_EQ(LookX(), 0.5f);
    // Finger 0 never owned the pad's drag, so its lift must leave finger 1 in control: the look
    // goes on from 900 to 900.75.
    Input().TouchUp(0, {100, 1000});
    Frames(1);
    Input().TouchMove(1, {900.75f, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(LookX(), 0.75f);
    EXPECT_EQ(Pad().CurrentTouchPosition(), (Vector2{900.75f, 500}));
    Input().TouchUp(1, {900.75f, 500});
    Frames(1);
}

TEST_F(TouchPadTest, TheSensitivityFollowsTheScreenAndDisablingStopsTheLook) {
    // The size is set before the scene loads, so the pad starts out with it.
    Ui().SetScreenSize(960, 540);
    Load("player_hub");
    EXPECT_FLOAT_EQ(Pad().XSensitivity(), 2.0f);
    EXPECT_FLOAT_EQ(Pad().YSensitivity(), 2.0f);
    Input().TouchDown(0, {400, 300});
    Frames(1);
    Input().TouchMove(0, {400.25f, 299.9f});
    Frames(1);
    EXPECT_FLOAT_EQ(LookX(), 0.5f) << "a quarter pixel on half the width counts double";
    // Screen y falls from 300 to 299.9 as the finger goes up, so the sign is turned: 0.1 times the
    // sensitivity of 2 gives +0.2.
    EXPECT_NEAR(Input().GetAxis(game::PlayerController::LOOK_Y_AXIS), 0.2f, 1e-4f) << "upwards is positive";
    Pad().SetEnabled(false);
    // Disabling clears the axis at once, with no frame in between; otherwise the view would keep
    // turning.
    EXPECT_EQ(LookX(), 0.0f);
    EXPECT_FALSE(Pad().IsDragging());
    Input().TouchUp(0, {400.25f, 300});
    Frames(1);
}

TEST_F(TouchPadTest, EachStyleMeasuresTheOffsetFromItsOwnCentre) {
    Load("player_pads");  // three pads side by side, 640 wide each
    struct Case {
        const char* fire;
        Vector2 down;
        std::initializer_list<Vector2> moves;
        int taps;
    };
    // FireA measures from its pad's centre, x 320: resting at 320.6 taps, at 330.1 does not. FireR
    // measures from the touch down: 0.5 taps, 1.4 in two steps does not. FireS looks at single
    // steps: four of 0.6 add up to 2.4 and still tap, while one of 1.5 rules the tap out.
    const Case cases[] = {
        {"FireA", {320.5f, 540}, {{0.1f, 0}}, 1},  // resting by the pad's centre
        {"FireA", {330, 540}, {{0.1f, 0}}, 0},     // resting 10 from it
        {"FireR", {700, 100}, {{0.5f, 0}}, 1},     // only the distance from where it went down counts
        {"FireR", {700, 100}, {{0.7f, 0}, {0.7f, 0}}, 0},
        {"FireS", {1500, 500}, {{0.6f, 0}, {0.6f, 0}, {0.6f, 0}, {0.6f, 0}}, 1},  // only each frame's move
        {"FireS", {1500, 500}, {{0.2f, 0}, {1.5f, 0}}, 0},
    };
    for (const Case& c : cases) {
        ButtonProbe& fire = Probe(c.fire);
        // The held frame brings no movement, so a step that was too large must be remembered until
        // the finger lifts.
        Touch(0, c.down, c.moves, 1);
        EXPECT_EQ(fire.ups, c.taps) << c.fire << " at " << c.down.x;
        // Removes the probe so that the next case does not leave several counting the same button.
        Rt().Destroy(fire.Owner());
    }
}

}  // namespace
