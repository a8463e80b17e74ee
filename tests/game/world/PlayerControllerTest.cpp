/*
 * Walks and turns the player by setting input axes and stepping frames, then measures the
 * position, the angles and the sounds played. Axis values stay until they are set again, so each
 * test puts them back to zero. Most cases run in a world with a navigation mesh; one loads a scene
 * without a mesh to show that the controller then does nothing.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "game/world/PlayerController.h"

#include <cmath>

namespace {

using engine::Vector3;

class PlayerControllerTest : public world_test::WorldTest {
protected:
    game::PlayerController& Controller() { return *ThePlayer().PlayerController(); }
    Vector3 Position() { return ThePlayer().GetTransform().Position(); }
    // Counts what has been played since the recorder began, so a test takes the number before and
    // after and compares the two.
    int SoundsPlayed() {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioSource::Recorder()->Events()) {
            count += event.kind == engine::AudioEventKind::Play ? 1 : 0;
        }
        return count;
    }
    // Holds the joystick for a number of frames, then lets go; the distance walked.
    float Walk(float horizontal, float vertical, int frames) {
        Input().SetAxis(engine::InputState::HORIZONTAL, horizontal);
        Input().SetAxis(engine::InputState::VERTICAL, vertical);
        const Vector3 start = Position();
        Frames(frames);
        Input().SetAxis(engine::InputState::HORIZONTAL, 0.0f);
        Input().SetAxis(engine::InputState::VERTICAL, 0.0f);
        const Vector3 moved = Position() - start;
        // The straight distance over the ground between start and end; height is left out, and so
        // is any detour.
        return std::hypot(moved.x, moved.z);
    }
};

TEST_F(PlayerControllerTest, TheSpeedIsTheMaximumTimesTheRawDeflection) {
    StartInWorld();
    struct Case {
        float horizontal;
        float vertical;
        bool leash;
        float speed;
    };
    // The maximum is 3.5, or 2 with the leash, so half deflection gives 1.75 or 1.0. Full
    // deflection on both axes has length 1.414 and gives about 4.95, more than the maximum.
    const Case cases[] = {
        {0.0f, 0.5f, false, 1.75f},
        {0.0f, 0.5f, true, 1.0f},
        {0.0f, -1.0f, false, 3.5f},
        {-1.0f, -1.0f, false, 3.5f * std::sqrt(2.0f)},  // the direction is normalised, the speed is not
    };
    for (const Case& c : cases) {
        // Each case starts from the same place, well away from the edge, so an earlier walk can't
        // shorten this one.
        ThePlayer().GetTransform().SetPosition({-5, 0, -5});
        Frames(1);
        ThePlayer().SetLeashSpeed(c.leash);
        const int frames = 30;
        const float walked = Walk(c.horizontal, c.vertical, frames);
        EXPECT_NEAR(walked / (frames * FRAME_SECONDS), c.speed, 0.02f) << c.horizontal << ", " << c.vertical;
        // The joystick has been let go, but no frame has run since, so this is still the speed of
        // the last walking frame.
        EXPECT_NEAR(Controller().CurrentSpeed(), c.speed, 1e-4f);
    }
}

TEST_F(PlayerControllerTest, TheWalkStopsAtTheEdgeOfTheMesh) {
    StartInWorld();
    // The edge is 3 units away and the walk is long enough for 7, which would end at x = 24 if
    // nothing stopped it.
    ThePlayer().GetTransform().SetPosition({17, 0, -5});
    Frames(1);
    Walk(1.0f, 0.0f, 120);  // 7 units towards the edge at x = 20
    EXPECT_TRUE(Controller().IsOnNavMesh());
    EXPECT_LT(Position().x, 20.0f);
    EXPECT_GT(Position().x, 19.0f);
}

TEST_F(PlayerControllerTest, OffTheMeshNothingMovesTurnsOrSounds) {
    Load("player_hub");  // no navigation mesh here
    const int before = SoundsPlayed();
    // Looking and walking are asked for together, so the one run shows that both are ignored
    // without a mesh.
    Input().SetAxis(game::PlayerController::LOOK_X_AXIS, 1.0f);
    const float walked = Walk(0.0f, 1.0f, 60);
    Input().SetAxis(game::PlayerController::LOOK_X_AXIS, 0.0f);
    EXPECT_FALSE(Controller().IsOnNavMesh());
    EXPECT_EQ(walked, 0.0f);
    EXPECT_EQ(ThePlayer().GetTransform().Rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(SoundsPlayed(), before);
}

TEST_F(PlayerControllerTest, WalkingPlaysFootstepsAndTheLookTurnsBodyAndCamera) {
    StartInWorld();
    const int before = SoundsPlayed();
    Walk(0.0f, 1.0f, 60);
    EXPECT_GE(SoundsPlayed() - before, 2) << "a step each interval of the step cycle";

    Input().SetAxis(game::PlayerController::LOOK_X_AXIS, 1.0f);
    Input().SetAxis(game::PlayerController::LOOK_Y_AXIS, 1.0f);
    Frames(90);
    Input().SetAxis(game::PlayerController::LOOK_X_AXIS, 0.0f);
    Input().SetAxis(game::PlayerController::LOOK_Y_AXIS, 0.0f);
    // The angles are read after a second with the axes at zero, so they also show that the turn
    // doesn't run on.
    Frames(60);
    const float yaw = ThePlayer().GetTransform().EulerAngles().y;
    EXPECT_NEAR(yaw, 180.0f, 1.0f) << "2 degrees a frame for 90 frames";
    const Vector3 pitch = ThePlayer().Camera()->GetTransform().LocalEulerAngles();
    // Angles are reported from 0 to 360 and looking up is negative, so the limit of 80 degrees
    // upwards reads as 280.
    EXPECT_NEAR(pitch.x, 360.0f - 80.0f, 1.0f) << "looking up stops at the clamp";
}

}  // namespace
