/*
 * Checks that an on-screen joystick turns a touch into the walking axes of the input state and
 * clears them afterwards. The fixture lays one stick over an 800 x 800 area, and each test feeds
 * touches or keys, runs a frame and reads the axes or the stick's direction.
 */
#include "engine/input/InputState.h"
#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class JoystickTest : public ui_test::UiTest {
protected:
    JoystickTest() {
        GameObject& canvas = MakeCanvas("UI");
        GameObject& area = MakeImage("Stick", canvas, 0, 0, 800, 800);
        _stick = &area.AddComponent<Joystick>();
        Frames(1);
    }

    float Axis(std::string_view name) { return Ui().Input().GetAxis(name); }

    Joystick* _stick = nullptr;
};

TEST_F(JoystickTest, DraggingDeflectsTheWalkingAxesUpToFullAndLettingGoCentres) {
    InputState& input = Ui().Input();
    input.TouchDown(0, {400, 400});
    Frames(1);
    // 50 gives 0.5, so full deflection is at 100. Screen y runs down while the axis counts up as
    // positive.
    input.TouchMove(0, {400, 350});  // half the range up the screen: forward
    Frames(1);
    EXPECT_NEAR(Axis(InputState::VERTICAL), 0.5f, 1e-4f);
    EXPECT_NEAR(Axis(InputState::HORIZONTAL), 0.0f, 1e-4f);
    input.TouchMove(0, {700, 400});  // three ranges to the right: held at full
    Frames(1);
    EXPECT_NEAR(Axis(InputState::HORIZONTAL), 1.0f, 1e-4f);
    EXPECT_NEAR(_stick->Direction().x, 1.0f, 1e-4f);
    input.TouchUp(0, {700, 400});
    Frames(1);
    EXPECT_EQ(Axis(InputState::HORIZONTAL), 0.0f);
    EXPECT_EQ(Axis(InputState::VERTICAL), 0.0f);
}

TEST_F(JoystickTest, TheKeyboardSteersThroughTheSameDirection) {
    Ui().Input().SetKey(InputKey::W, true);
    Frames(1);
    // No finger is down here: the key alone sets the stick's direction.
    EXPECT_EQ(_stick->Direction().y, 1.0f);
}

TEST_F(JoystickTest, HidingTheStickMidDragClearsTheAxes) {
    InputState& input = Ui().Input();
    input.TouchDown(0, {400, 400});
    Frames(1);
    input.TouchMove(0, {300, 400});
    Frames(1);
    ASSERT_LT(Axis(InputState::HORIZONTAL), -0.9f);
    _stick->Owner().SetActive(false);
    // No frame runs in between, so hiding the stick must itself clear the axes. Otherwise the last
    // deflection would stay in force.
    EXPECT_EQ(Axis(InputState::HORIZONTAL), 0.0f);
}

}  // namespace
