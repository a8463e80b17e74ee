/*
 * Checks the small developer tools one at a time, each on a bare object or through a static
 * function, without loading a scene. Tools that work over time are driven by simulated frames and
 * input states, and the rest are compared with worked values or exact text. An axis or key stays
 * as set until it is changed, so the steps within a test build on one another.
 */
#include "engine/input/InputService.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ItemDataSave.h"
#include "game/core/dev/ChildCounter.h"
#include "game/core/dev/DateTimeTest.h"
#include "game/core/dev/DebugPanel.h"
#include "game/core/dev/FPSDisplay.h"
#include "game/core/dev/JumpTest.h"
#include "game/core/dev/LookCamera.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

namespace {

class DevToolsTest : public testing_support::GameRuntimeTest {
protected:
    engine::InputState& Input() { return Rt().Service<engine::InputService>()->State(); }
    template <class T>
    T& Make(const char* name) {
        // Each tool gets an object of its own, and the runtime that created it keeps it. Use the
        // reference only while that runtime lives.
        return Rt().CreateObject(name).AddComponent<T>();
    }
};

TEST_F(DevToolsTest, TheFrameTimeSettlesOnTheFrameRateEvenWhileTheGameIsPaused) {
    game::FPSDisplay& fps = Make<game::FPSDisplay>("FPS");
    EXPECT_EQ(fps.Label(), "0.0 ms (0 fps)") << "before the first frame";
    Rt().GetTime().SetTimeScale(0.0f);  // the readout measures the frames, not the game's time
    // The readout starts at zero and closes in on the true frame time step by step, so it needs
    // many frames before it matches 1/60 second, or 16.7 ms.
    Frames(200);
    EXPECT_NEAR(fps.DeltaTime(), 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(fps.Label(), "16.7 ms (60 fps)");

    fps.Record(0.1f);
    // From about 0.0167, a frame of 0.1 may shift the value by less than 0.0094, so a single frame
    // can weigh no more than about 11 percent.
    EXPECT_LT(fps.DeltaTime(), 0.026f) << "one stalled frame barely moves the readout";
}

TEST_F(DevToolsTest, TheFurnitureDumpListsEachRecordAndNothingWithoutFurniture) {
    EXPECT_EQ(game::DebugPanel::FurnitureText({}), "");
    game::ItemDataSave sofa;
    sofa.ItemGuid = "sofa-guid";
    sofa.TransformSave.Position = {1.5f, 0.0f, -3.25f};
    // A copy of the sofa, so every field that should differ is set again below.
    game::ItemDataSave lamp = sofa;
    lamp.ItemGuid = "lamp-guid";
    lamp.TransformSave.Position = {2.0f, 0.5f, 4.0f};
    lamp.TransformSave.Rotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Rotations print as Euler degrees and whole numbers without decimals. The spaces before the
    // line breaks are part of the expected text.
    EXPECT_EQ(game::DebugPanel::FurnitureText({sofa, lamp}),
              "ItemGuid: sofa-guid \nPosition: (1.5, 0, -3.25) \nRotation: (0, 0, 0) \n \n"
              "ItemGuid: lamp-guid \nPosition: (2, 0.5, 4) \nRotation: (0, 90, 0) \n \n");
}

TEST_F(DevToolsTest, TheFreeLookCameraTurnsOnlyWithTheRightButtonAndStopsShortOfStraightUp) {
    game::LookCamera& look = Make<game::LookCamera>("FreeLook");
    engine::Transform& camera = look.GetTransform();
    Input().SetAxis("Mouse X", 1.0f);
    Input().SetAxis("Mouse Y", 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(look.RotY(), 0.0f) << "the look axes alone move nothing";

    Input().SetKey(engine::InputKey::MouseRight, true);
    Frames(2);
    EXPECT_FLOAT_EQ(look.RotY(), 10.0f);  // 5 degrees a frame at full axis
    EXPECT_NEAR(camera.LocalEulerAngles().y, 10.0f, 1e-3f);
    // Thirty more frames of 5 degrees would reach 160 without a limit, so the pitch has to stop at
    // its maximum.
    Frames(30);
    EXPECT_FLOAT_EQ(look.RotY(), game::LookCamera::MAX_PITCH);
    Input().SetAxis("Mouse Y", -1.0f);
    // Sixty frames allow 300 degrees of travel, enough to go from the upper limit to the lower
    // one.
    Frames(60);
    EXPECT_FLOAT_EQ(look.RotY(), -game::LookCamera::MAX_PITCH);

    Input().SetKey(engine::InputKey::U, true);
    Frames(1);
    EXPECT_EQ(camera.LocalPosition(), (engine::Vector3{0.0f, game::LookCamera::LIFTED_HEIGHT, 0.0f}));
}

TEST_F(DevToolsTest, TheJumpRisesFourTimesItsHeightSquaredAtHalfwayAndLandsOnTheTarget) {
    const engine::Vector3 from{0, 1, 0};
    const engine::Vector3 to{4, 3, -8};
    // Halfway, the straight line between the ends is at (2, 2, -4) and the jump adds 2 to y. A t
    // outside 0..1 is held at the nearer end, so 1.5 gives the target and -1 the start.
    const struct {
        float t;
        engine::Vector3 expected;
    } cases[] = {{0.0f, from}, {0.5f, {2, 2 + 2, -4}}, {1.0f, to}, {1.5f, to}, {-1.0f, from}};
    for (const auto& c : cases) {
        const engine::Vector3 at = game::JumpTest::JumpPosition(from, to, 2.0f, c.t);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.t;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.t;
        EXPECT_FLOAT_EQ(at.z, c.expected.z) << c.t;
    }
}

TEST_F(DevToolsTest, TheCalendarAidWritesALongDateAndALongTime) {
    // The times cover the turns of the 12-hour clock: 21 becomes 9 PM, midnight is 12 AM and half
    // past noon is 12:30 PM. The last date is a leap day.
    const struct {
        const char* at;
        const char* expected;
    } cases[] = {
        {"2026-12-27T21:05:08", "Sunday, December 27, 2026 9:05:08 PM"},
        {"2027-01-01T00:00:00", "Friday, January 1, 2027 12:00:00 AM"},
        {"2024-02-29T12:30:00", "Thursday, February 29, 2024 12:30:00 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::DateTimeTest::LongDateAndTime(*platform::DateTime::Parse(c.at)), c.expected);
}

TEST_F(DevToolsTest, TheChildCounterCountsTheMeshesBelowIt) {
    platform::test::LogCapture log;
    engine::GameObject& model = Rt().CreateObject("Model");
    for (const char* part : {"Body", "Head", "Tail"}) {
        engine::GameObject& child = Rt().CreateObject(part);
        child.GetTransform().SetParent(&model.GetTransform());
        child.AddComponent<engine::MeshRenderer>();
    }
    game::ChildCounter& counter = model.AddComponent<game::ChildCounter>();
    // The model has no mesh of its own, so the three come from its children alone.
    EXPECT_EQ(counter.CountChild(), 3);
    EXPECT_TRUE(log.Contains("Count: 3"));
}

}  // namespace
