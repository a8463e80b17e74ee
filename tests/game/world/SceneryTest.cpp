/*
 * Checks three pieces of street scenery that move by themselves each frame: window streaks that
 * follow the camera's yaw, a display that spins and bobs, and a sign that faces the player. The
 * hub is loaded first because it brings the player, whose camera two of them read.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace {

using engine::Vector3;

class SceneryTest : public world_test::WorldTest {
protected:
    SceneryTest() {
        Load("player_hub");
        Load("scenery_street");
    }
    void TurnPlayerTo(float yaw) {
        ThePlayer().GetTransform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        // The extra frame lets the camera take up the turn and the scenery then read it.
        Frames(2);
    }
};

TEST_F(SceneryTest, WindowStreaksSlideWithTheCameraYawOnTheWindowsOwnMaterial) {
    TurnPlayerTo(90);
    auto& glass = Get<engine::MeshRenderer>("Glass");
    const float yaw = ThePlayer().Camera()->GetTransform().EulerAngles().y;
    ASSERT_NEAR(yaw, 90, 0.5f);
    EXPECT_TRUE(glass.HasOwnMaterial());
    // At a yaw of 90 the offset is 90 * 0.5 / 100 = 0.45. The measured yaw is used, so a small
    // camera error does not count against the window.
    EXPECT_NEAR(glass.CurrentMaterial().baseMapOffset.x, yaw * 0.5f / 100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(glass.CurrentMaterial().baseMapOffset.y, 0.0f);
}

TEST_F(SceneryTest, ADisplaySpinsAndBobsAlongItsCurve) {
    engine::Transform& display = Find("Shelf/Display").GetTransform();
    const float startYaw = display.LocalEulerAngles().y;
    Frames(60);  // one second: half the bob cycle, a quarter turn
    EXPECT_NEAR(display.LocalPosition().y, 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(display.LocalPosition().z, 1.0f);
    // The turn is compared with the yaw read before, as the display has been spinning since the
    // load.
    EXPECT_NEAR(display.LocalEulerAngles().y - startYaw, 90.0f, 0.5f);
    Frames(60);
    EXPECT_NEAR(display.LocalPosition().y, 0.2f, 0.02f) << "the cycle starts over";
}

TEST_F(SceneryTest, ASignTurnsToThePlayersEyes) {
    ThePlayer().GetTransform().SetPosition({-4, 0, 6});
    Frames(2);
    const Vector3 eye = ThePlayer().Camera()->GetTransform().Position();
    const engine::Transform& sign = Find("Sign").GetTransform();
    const Vector3 toEye = (eye - sign.Position()).Normalized();
    // A dot product above 0.999 allows about 2.5 degrees. The aim is the camera's position, not
    // the player's feet.
    EXPECT_GT(Vector3::Dot(sign.Forward(), toEye), 0.999f);
}

}  // namespace
