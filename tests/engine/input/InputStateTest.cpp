/*
 * Checks per-frame input state: buttons, touches, pointer events, axes and the back action.
 * BeginFrame opens a frame and retires what belonged to the one before, such as button edges,
 * touch deltas and queued pointer events, while held buttons and set axes carry over. Setters
 * called after it take effect at once and can be read in the same frame. Touch phases and pointer
 * events are two views of the same calls, and they differ when a touch begins and ends within one
 * frame.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Keeps only the kinds of event, in order, so a test can compare the whole sequence at once.
std::vector<PointerEventType> Types(const InputState& input) {
    std::vector<PointerEventType> types;
    for (const PointerEvent& e : input.PointerEvents()) types.push_back(e.type);
    return types;
}

}  // namespace

TEST(InputStateTest, ButtonWentUpLastsExactlyOneFrame) {
    InputState input;
    input.BeginFrame();
    input.SetButton("Interact", true);
    EXPECT_TRUE(input.GetButtonDown("Interact"));
    EXPECT_TRUE(input.GetButton("Interact"));

    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonDown("Interact"));
    EXPECT_TRUE(input.GetButton("Interact"));
    input.SetButton("Interact", false);
    EXPECT_TRUE(input.GetButtonUp("Interact"));

    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonUp("Interact"));
    EXPECT_FALSE(input.GetButton("Interact"));
    // A name that was never set reads as not held.
    EXPECT_FALSE(input.GetButton("Unknown"));
}

TEST(InputStateTest, TappedButtonIsDownOneFrameAndUpTheNext) {
    InputState input;
    input.BeginFrame();
    // A single call stands for press and release: the press shows now, and the next BeginFrame
    // turns it into the release, so code that polls once a frame sees both.
    input.TapButton("Interact");
    EXPECT_TRUE(input.GetButtonDown("Interact"));
    EXPECT_TRUE(input.GetButton("Interact"));
    EXPECT_FALSE(input.GetButtonUp("Interact"));

    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonDown("Interact"));
    EXPECT_FALSE(input.GetButton("Interact"));
    EXPECT_TRUE(input.GetButtonUp("Interact"));

    input.BeginFrame();
    EXPECT_FALSE(input.GetButtonUp("Interact"));
}

TEST(InputStateTest, MouseIsPointerZeroWithOneTouchWhileHeld) {
    InputState input;
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    input.TouchDown(InputState::MOUSE_POINTER, {100, 50});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.TouchDown(InputState::MOUSE_POINTER, {100, 50});  // a second press of a held pointer adds nothing
    EXPECT_EQ(input.TouchCount(), 1);

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(0, {110, 40});
    input.TouchMove(0, {120, 45});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta sums the frame's moves: (10, -10) and then (10, 5) give (20, -5), which is (120,
    // 45) minus the starting (100, 50).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{20, -5}));

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::Zero());
    input.TouchUp(0, {120, 45});
    // A lifted touch stays listed for the frame in which it ended, so that pollers can see the
    // Ended phase; the next BeginFrame drops it.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    input.TouchMove(0, {1, 1});
    EXPECT_TRUE(input.PointerEvents().empty()) << "moves of a lifted pointer are not drags";
}

TEST(InputStateTest, TapWithinOneFrameShowsBeganThenEnded) {
    InputState input;
    input.BeginFrame();
    input.TouchDown(0, {10, 10});
    input.TouchUp(0, {10, 10});
    ASSERT_EQ(input.TouchCount(), 1);
    // The finger is already up, but the phase holds at Began for this frame and Ended is put off
    // to the next. The event queue does not wait and shows Down and Up together.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Types(input), (std::vector{PointerEventType::Down, PointerEventType::Up}));

    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.PointerEvents().empty());

    // Pressed again in the frame it shows Ended: the new touch takes its place.
    input.TouchDown(0, {30, 30});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    // The second touch was never lifted, so it must not inherit the delayed Ended of the first.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputStateTest, PointerEventsKeepTheirOrderAndFingersStaySeparate) {
    InputState input;
    input.BeginFrame();
    input.TouchDown(0, {0, 0});
    input.TouchDown(1, {50, 50});
    input.TouchMove(1, {60, 50});
    input.TouchMove(0, {0, 0});  // no motion, no drag
    // Pointer 0 was last at (0, 0), so lifting at (5, 0) implies motion: a Drag is queued before
    // the Up, which accounts for the fourth event below.
    input.TouchUp(0, {5, 0});
    input.Scroll({7, 8}, {0, -1});
    EXPECT_EQ(Types(input), (std::vector{PointerEventType::Down, PointerEventType::Down, PointerEventType::Drag,
                                         PointerEventType::Drag, PointerEventType::Up, PointerEventType::Scroll}));
    const auto events = input.PointerEvents();
    EXPECT_EQ(events[2].pointerId, 1);
    // From (50, 50) to (60, 50); the calls for pointer 0 do not mix into this delta.
    EXPECT_EQ(events[2].delta, (Vector2{10, 0}));
    EXPECT_EQ(events[4].position, (Vector2{5, 0}));
    EXPECT_EQ(events[5].delta, (Vector2{0, -1}));
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).position, (Vector2{60, 50}));

    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended) << "pointer 0 went down and up in one frame";
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST(InputStateTest, AxesAddKeysToSetValuesWithinRange) {
    InputState input;
    const struct {
        InputKey key;
        const char* axis;
        float value;
    } keys[] = {{InputKey::A, "Horizontal", -1}, {InputKey::LeftArrow, "Horizontal", -1},
                {InputKey::D, "Horizontal", 1},  {InputKey::RightArrow, "Horizontal", 1},
                {InputKey::W, "Vertical", 1},    {InputKey::UpArrow, "Vertical", 1},
                {InputKey::S, "Vertical", -1},   {InputKey::DownArrow, "Vertical", -1}};
    for (const auto& k : keys) {
        input.SetKey(k.key, true);
        EXPECT_FLOAT_EQ(input.GetAxis(k.axis), k.value) << k.axis;
        // Released before the next key is tried, so each value comes from one key alone.
        input.SetKey(k.key, false);
        EXPECT_FLOAT_EQ(input.GetAxis(k.axis), 0.0f);
    }
    input.SetKey(InputKey::A, true);
    input.SetKey(InputKey::D, true);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f) << "opposite keys cancel";
    input.SetKey(InputKey::A, false);
    input.SetAxis("Horizontal", 0.5f);
    // D is still held, so 1 + 0.5 = 1.5 is cut to 1.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f) << "clamped";

    input.SetAxis("Mouse X", -3.0f);
    input.BeginFrame();
    // The same range applies to an axis set directly: -3 reads as -1.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), -1.0f) << "set axes keep their value across frames";
    EXPECT_FLOAT_EQ(input.GetAxis("Nothing"), 0.0f);
}

TEST(InputStateTest, BackWentDownForOneFrameFromEscapeOrAScript) {
    InputState input;
    input.BeginFrame();
    input.SetKey(InputKey::Escape, true);
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame();
    // Repeating the down state for a held key is not a new press, so key repeat does not trigger
    // back again.
    input.SetKey(InputKey::Escape, true);  // still held
    EXPECT_FALSE(input.BackPressed());
    input.SetKey(InputKey::Escape, false);
    input.BeginFrame();
    // Needs no matching release; the press expires at the next BeginFrame.
    input.PressBack();
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
}
