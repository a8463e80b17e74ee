/*
 * Drives a dog track race through the loaded track_race scene and checks what the track,
 * obstacles, panels, runner and camera report. Most tests start the race, report waypoints
 * straight to the track manager rather than moving a runner into them, then step whole frames and
 * read state or panel text back. Time passes only through those frame steps, so a check made
 * directly after a report sees that report before the clock has moved on. The remaining tests
 * drive one obstacle, runner or camera directly, or the time format alone.
 */
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/minigame/SeesawTrackObstacle.h"
#include "game/minigame/TrackCamera.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackObstaclePassTimeUI.h"
#include "game/minigame/TrackPet.h"
#include "game/minigame/TrackRuntimePanel.h"
#include "game/minigame/TrackTimeFormat.h"
#include "game/minigame/TrackWaypoint.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Has to equal the step that Frames advances by: expectations such as 10 - FRAME count single
// frames exactly. Seconds uses the same 60 frames a second.
constexpr float FRAME = 1.0f / 60.0f;

// Eight waypoints: 0 on its own, 1-4 the weave, 5-6 the seesaw, 7 the finish; a colour window of
// three; the runtime and end panels; a runner with no dog, so of no size; a chase camera.
class TrackRaceTest : public testing_support::GameRuntimeTest {
protected:
    // Runs again for each test, so no test sees waypoints or scores left by another. The two
    // frames let the scene load complete before anything is looked up.
    TrackRaceTest() {
        Rt().Scenes().LoadScene("track_race", engine::LoadMode::Single);
        Frames(2);
    }

    // Looks the object up by path on every call, so it also finds the new objects after a test has
    // loaded the scene again. References from before such a load must not be kept.
    template <class T>
    T& Get(const std::string& path) {
        engine::GameObject* object = Rt().Scenes().FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    game::TrackManager& Track() { return Get<game::TrackManager>("TrackManager"); }
    game::TrackObstacle& Weave() { return Get<game::TrackObstacle>("Weave"); }
    game::SeesawTrackObstacle& Seesaw() { return Get<game::SeesawTrackObstacle>("Seesaw"); }
    game::TrackWaypoint& Waypoint(int i) { return Get<game::TrackWaypoint>("Waypoints/Waypoint" + std::to_string(i)); }
    game::TrackRuntimePanel& Runtime() { return Get<game::TrackRuntimePanel>("TrackScreen/RuntimePanel"); }
    std::string Text(const std::string& path) { return Get<engine::ui::Text>(path).GetText(); }
    // A text of row i of a panel's rows.
    std::string RowText(const std::string& rows, int row, const char* field) {
        // Rows are picked by child order and the field by name inside the row. A row without that
        // field gives "(none)", which reads clearly in a failed comparison.
        const engine::Transform* text = Rt().Scenes().FindObject(rows)->GetTransform().GetChild(row)->Find(field);
        return text ? text->Owner().GetComponent<engine::ui::Text>()->GetText() : "(none)";
    }
    std::string RowTime(int row) { return RowText("TrackScreen/RuntimePanel/Rows", row, "Time"); }
    // Asks for the state in the hierarchy, so an active object under a hidden panel counts as not
    // shown.
    bool Shown(const std::string& path) { return Rt().Scenes().FindObject(path)->ActiveInHierarchy(); }
    // Rounds to the nearest frame because a float product can land just under a whole number, and
    // a plain cast would then lose a frame. 0.65 s is 39 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    // Enters the waypoints in order, a frame apart.
    void Enter(std::initializer_list<int> indices) {
        // The frame after each report runs the clock, so after the last index the refilled timeout
        // has already lost one frame.
        for (int index : indices) {
            Track().OnWaypointEnter(index);
            Frames(1);
        }
    }
};

TEST_F(TrackRaceTest, TheRaceWaitsForTheCountdownThenRunsTheClock) {
    EXPECT_FALSE(Track().IsRunning());
    EXPECT_FALSE(Get<game::TrackPet>("Runner").IsMove());
    Track().OnWaypointEnter(0);
    EXPECT_EQ(Track().NextWaypointIndex(), 0) << "nothing counts before the start";

    Rt().Scenes().FindObject("TrackScreen/StartPanel")->SetActive(true);
    Frames(1);
    EXPECT_EQ(Text("TrackScreen/StartPanel/Counter"), "3");
    // With the frame above this makes 40 frames, about 0.67 s, so a count lasts less than a full
    // second.
    Seconds(0.65f);
    EXPECT_EQ(Text("TrackScreen/StartPanel/Counter"), "2");
    Seconds(1.3f);
    EXPECT_EQ(Text("TrackScreen/StartPanel/Counter"), "GO");
    EXPECT_TRUE(Track().IsRunning());
    EXPECT_TRUE(Get<game::TrackPet>("Runner").IsMove());
    // Frame 118 of the countdown. The timeout has lost exactly one frame, so the race began within
    // this last step and not earlier.
    EXPECT_FLOAT_EQ(Track().CurrentTimeout(), 10.0f - FRAME);
    EXPECT_TRUE(Shown("TrackScreen/RuntimePanel"));
    Seconds(1.1f);
    EXPECT_FALSE(Shown("TrackScreen/StartPanel"));
    // 66 frames were stepped since GO, on top of the one already run. The two-frame tolerance
    // covers that extra frame.
    EXPECT_NEAR(Track().TrackTime(), 1.1f, 2 * FRAME);
}

TEST_F(TrackRaceTest, AWaypointRefillsTheTimeoutAndRunningOutForfeitsEverything) {
    // Starts the race directly, without the countdown, so times count from here.
    Track().StartRace();
    // Uses up 4 of the 10 seconds, so that a missing refill would show in the check below.
    Seconds(4);
    Enter({0, 1, 2, 3, 4});
    EXPECT_TRUE(Weave().IsObstaclePassed());
    EXPECT_NEAR(Track().CurrentTimeout(), 10.0f - FRAME, 1e-4f) << "refilled by the last waypoint";

    // Steps one frame at a time so that the loop stops on the very first frame under 5 s. The
    // warning must be hidden on every frame before it and shown on that one.
    while (Track().CurrentTimeout() >= 5.0f) {
        EXPECT_FALSE(Shown("TrackScreen/RuntimePanel/Timeout")) << Track().CurrentTimeout();
        Frames(1);
    }
    EXPECT_TRUE(Shown("TrackScreen/RuntimePanel/Timeout")) << "from the first frame under 5 s";
    char left[16];
    std::snprintf(left, sizeof left, "%.2f", static_cast<double>(Track().CurrentTimeout()));
    EXPECT_EQ(Text("TrackScreen/RuntimePanel/Timeout"), left);
    Enter({5});
    EXPECT_FALSE(Shown("TrackScreen/RuntimePanel/Timeout")) << "hidden again once refilled";

    // Entering waypoint 5 left 10 s less one frame, so 600 frames are just enough to run out.
    Seconds(10);
    ASSERT_TRUE(Track().IsEnded());
    // The weave was passed earlier in this test; running out takes the pass back, and the score
    // with it.
    EXPECT_FALSE(Weave().IsObstaclePassed());
    EXPECT_EQ(Weave().FinalScore(), 0) << "passed before the timeout, and still nothing";
    EXPECT_EQ(Track().TotalScore(), 0);
    const float endedAt = Track().TrackTime();
    Seconds(1);
    EXPECT_EQ(Track().TrackTime(), endedAt) << "the run timer stops";
    EXPECT_FALSE(Get<game::TrackPet>("Runner").IsMove());
    EXPECT_TRUE(Shown("TrackScreen/EndPanel"));
    EXPECT_FALSE(Shown("TrackScreen/Controls"));
}

TEST_F(TrackRaceTest, EnteringAheadSkipsTheWaypointsBetween) {
    Track().StartRace();
    Enter({0});
    Track().OnWaypointEnter(3);  // 1 is expected
    EXPECT_EQ(Track().WaypointPassedCount(), 2) << "the skipped ones do not count";
    // Only waypoint 3 counts for the weave: 1 and 2 were jumped over.
    EXPECT_EQ(Weave().PassedWaypointCount(), 1);
    for (int i : {1, 2, 3}) EXPECT_FALSE(Waypoint(i).Owner().ActiveSelf()) << i;
    EXPECT_TRUE(Waypoint(4).Owner().ActiveSelf());
    EXPECT_EQ(Track().NextWaypointIndex(), 4);
    // Progress follows the position on the track, not the count: the next index is 4 of 8, though
    // only two waypoints were entered.
    EXPECT_FLOAT_EQ(Runtime().CurrentProgression(), 4.0f / 8.0f);

    Track().OnWaypointEnter(2);
    EXPECT_EQ(Track().WaypointPassedCount(), 2) << "a waypoint behind is no longer in the race";
}

TEST_F(TrackRaceTest, ASkipAcrossObstaclesKeepsTheRowsAndTheObstacleTimerRight) {
    Track().StartRace();
    Enter({0, 1});
    Seconds(2);
    // Waypoint 5 is skipped as well, yet entering the last waypoint is enough to pass the seesaw.
    Track().OnWaypointEnter(6);  // the seesaw's last, skipping the weave's end
    EXPECT_TRUE(Seesaw().IsObstaclePassed());
    // The two seconds spent after waypoint 1 go to the seesaw, the obstacle that was finished,
    // while the skipped weave keeps zero.
    EXPECT_GT(Seesaw().PassTime(), 1.9f);
    EXPECT_FALSE(Weave().IsObstaclePassed());
    EXPECT_EQ(Weave().PassTime(), 0.0f);
    // With two obstacles, index 2 is one past the last, so no row is running any more.
    EXPECT_EQ(Track().CurrentObstacleIndex(), 2) << "the running row moves past both";
    EXPECT_EQ(Track().CurrentObstacleTime(), 0.0f);
    Frames(1);
    EXPECT_EQ(RowTime(0), game::NO_TRACK_TIME);
    EXPECT_EQ(RowTime(1), game::FormatTrackTime(Seesaw().PassTime()));
}

TEST_F(TrackRaceTest, TheRaceEndsOnceAtTheLastWaypoint) {
    Track().StartRace();
    Enter({0, 1, 2, 3, 4, 5, 6});
    const float timeout = Track().CurrentTimeout();
    // Reported without a frame after it. The timeout is refilled and the race ends in the same
    // call, so it reads exactly 10, where the value taken above is one frame short.
    Track().OnWaypointEnter(7);
    ASSERT_TRUE(Track().IsEnded());
    EXPECT_EQ(Track().CurrentTimeout(), 10.0f) << "ended in that frame, the timeout still running";
    EXPECT_LT(timeout, 10.0f);
    EXPECT_FLOAT_EQ(Runtime().CurrentProgression(), 1.0f);
    const int total = Track().TotalScore();
    EXPECT_EQ(total, 2000) << "both obstacles well under their minimal time";

    // Late reports from triggers still overlapping do not end it again.
    Track().OnWaypointEnter(7);
    Track().OnObstaclePassed(Seesaw());
    Frames(2);
    EXPECT_EQ(Track().TotalScore(), total);
    Frames(1);
    const std::string endRows = "TrackScreen/EndPanel/Rows";
    EXPECT_EQ(Rt().Scenes().FindObject(endRows)->GetTransform().ChildCount(), 3) << "a row per obstacle and the total";
    EXPECT_EQ(RowText(endRows, 0, "Title"), "1. Weave");
    EXPECT_EQ(RowText(endRows, 0, "Waypoints"), "4/4");
    EXPECT_EQ(RowText(endRows, 2, "Title"), "Total Score");
    // The total counts the whole track, including waypoints 0 and 7, which belong to no obstacle.
    EXPECT_EQ(RowText(endRows, 2, "Waypoints"), "8/8");
    EXPECT_EQ(RowText(endRows, 2, "Score"), "2000");
}

TEST_F(TrackRaceTest, AnObstacleScoresByItsWaypointsAndItsTime) {
    struct Case {
        const char* what;
        // Whether waypoint 4, the weave's last, is entered or skipped. Skipping it scores nothing,
        // however good the rest.
        bool lastEntered;
        bool thirdEntered;
        float passTime;
        int score;
    };
    // The score is 1000, times the share of waypoints entered, times a factor for the time. In the
    // first case that is 1000 * 3/4 * 1/2 = 375. A half at 7.5 s fits a straight fall from full
    // marks at 5 s to nothing at 10 s.
    const Case cases[] = {
        {"a skipped third at 7.5 s", true, false, 7.5f, 375},
        {"all at 4 s", true, true, 4.0f, 1000},
        {"all at the maximal time", true, true, 10.0f, 0},
        {"the last skipped", false, true, 4.0f, 0},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, since the weave would otherwise carry over the waypoints
        // passed in the case before.
        Rt().Scenes().LoadScene("track_race", engine::LoadMode::Single);
        Frames(2);
        game::TrackObstacle& weave = Weave();
        weave.OnWaypointPassed(true, Waypoint(1));
        weave.OnWaypointPassed(true, Waypoint(2));
        weave.OnWaypointPassed(c.thirdEntered, Waypoint(3));
        weave.OnWaypointPassed(c.lastEntered, Waypoint(4));
        // The race is never started here, so the time is given by hand.
        weave.SetPassTime(c.passTime);
        EXPECT_EQ(weave.CalculateScore(), c.score) << c.what;
    }
}

TEST_F(TrackRaceTest, TheColourWindowEasesTheNextWaypointsIn) {
    Track().StartRace();
    Frames(1);
    EXPECT_FLOAT_EQ(Waypoint(0).CurrentRelativePosition(), 1.0f - 3.0f * FRAME) << "easing at 3 a second";
    // Half a second at 3 a second covers 1.5, more than the longest way of 1, so every waypoint in
    // the window has reached its place: its distance from the next one divided by the window's
    // three.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Waypoint(0).CurrentRelativePosition(), 0.0f);
    EXPECT_NEAR(Waypoint(1).CurrentRelativePosition(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Waypoint(2).CurrentRelativePosition(), 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Waypoint(3).CurrentRelativePosition(), 1.0f) << "outside the window";
    const engine::Color next = Waypoint(0).CurrentColor();
    EXPECT_FLOAT_EQ(next.g, 1.0f);
    EXPECT_FLOAT_EQ(next.r, 0.0f);
}

TEST_F(TrackRaceTest, TimesReadAsMinutesSecondsAndHundredths) {
    EXPECT_EQ(game::FormatTrackTime(0.0f), "00:00:00");
    EXPECT_EQ(game::FormatTrackTime(75.25f), "01:15:25");
    // The hundredths are rounded by themselves and do not carry: 0.996 s is 99.6 hundredths,
    // printed as 100 beside a second count still at 1.
    EXPECT_EQ(game::FormatTrackTime(1.996f), "00:01:100");
}

TEST_F(TrackRaceTest, TheSeesawTiltsOnceHoweverOftenItIsTouched) {
    Seesaw().OnObstacleTrigger();
    Seconds(1);
    // Touched again mid-tilt. Two tilts running together would add 20 degrees in the next second
    // and read 30 below; a single one reads 20.
    Seesaw().OnObstacleTrigger();
    Seconds(1);
    const float angle = Rt().Scenes().FindObject("Seesaw/Board")->GetTransform().EulerAngles().x;
    EXPECT_NEAR(angle, 20.0f, 0.5f) << "10 degrees a second, by one tilt";
    Seconds(2);
    // Four seconds at 10 degrees would make 40, so this also shows that the board stops at 30.
    EXPECT_NEAR(Rt().Scenes().FindObject("Seesaw/Board")->GetTransform().EulerAngles().x, 30.0f, 0.01f);
}

TEST_F(TrackRaceTest, AJumpIsHeldOffUntilTheRaceAndNeverLastsForever) {
    game::TrackPet& runner = Get<game::TrackPet>("Runner");
    runner.Jump();
    EXPECT_FALSE(runner.IsJumpRequested()) << "not before the race";

    runner.SetIsMove(true);
    // Lets the runner take some moves on the ground before the jump is asked for.
    Frames(2);
    runner.Jump();
    Frames(2);
    EXPECT_TRUE(runner.IsJumping());
    EXPECT_GT(runner.GetTransform().Position().y, 0.05f);
    runner.Jump();
    EXPECT_FALSE(runner.IsJumpRequested()) << "not while jumping";
    Seconds(1);
    EXPECT_FALSE(runner.IsJumping()) << "landed";
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 1e-4f);

    // A launch that cannot leave the ground ends with the next move, so the next jump is taken.
    game::TrackPet& stuck = Get<game::TrackPet>("StuckRunner");
    stuck.SetIsMove(true);
    Frames(2);
    stuck.Jump();
    Frames(3);
    EXPECT_FALSE(stuck.IsJumping());
    stuck.Jump();
    // Read before another frame runs, while the request is still waiting to be taken.
    EXPECT_TRUE(stuck.IsJumpRequested());
}

TEST_F(TrackRaceTest, ARunnerOfNoSizeStillGivesTheAnimatorASpeed) {
    game::TrackPet& runner = Get<game::TrackPet>("Runner");
    runner.SetIsMove(true);
    Frames(3);
    const float speed = Get<engine::Animator>("Runner/Model").GetFloat("Speed");
    // Dividing by a size of zero would give infinity or NaN, so finiteness is checked apart from
    // the value.
    EXPECT_TRUE(std::isfinite(speed));
    EXPECT_EQ(speed, 0.0f);
}

TEST_F(TrackRaceTest, TheCameraPitchesTheShortWayRound) {
    game::TrackCamera& camera = Get<game::TrackCamera>("CameraRig");
    engine::Transform& pitch = Rt().Scenes().FindObject("CameraRig/Yaw/Pitch")->GetTransform();
    pitch.SetLocalEulerAngles({-10.0f, 0.0f, 0.0f});  // reads back as 350
    camera.SetPosition(20.0f, -3.0f);
    // From 350 to 20 the short way is 30 degrees through 0, the long way 330 through 180. Checking
    // each of the 66 frames matters because both ways end at 20.
    for (int frame = 0; frame < 66; ++frame) {
        Frames(1);
        const float x = pitch.LocalEulerAngles().x;
        EXPECT_TRUE(x <= 20.01f || x >= 349.99f) << "frame " << frame << " pitch " << x;
    }
    EXPECT_NEAR(pitch.LocalEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_FALSE(camera.IsChanging());

    // A new zone mid-change starts from where the view is now; leaving eases back to normal.
    camera.SetPosition(40.0f, -4.0f);
    Seconds(0.5f);
    const float midway = pitch.LocalEulerAngles().x;
    EXPECT_GT(midway, 25.0f);
    // Called while the change to 40 is still under way. The next frame must stay within half a
    // degree of the midway pitch, which is above 25; easing from the old start would drop it to
    // about 20.
    camera.ResetPosition();
    Frames(1);
    EXPECT_NEAR(pitch.LocalEulerAngles().x, midway, 0.5f) << "no jump back to the start";
    Seconds(1.2f);
    EXPECT_NEAR(pitch.LocalEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(Rt().Scenes().FindObject("CameraRig/Yaw/Pitch/View")->GetTransform().LocalPosition().z, -1.5f, 1e-4f)
        << "the distance the track scaled for a runner of no size";
}

}  // namespace
