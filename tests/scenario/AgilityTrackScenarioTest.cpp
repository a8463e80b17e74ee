/*
 * Plays the shipped game's agility mini-game through the picker, the countdown, the race and the
 * result, and checks speeds, scores and saved energy on the way. Setup leaves one dog in slot 0 of
 * a running world; choosing it in the picker loads the track, and the tests then advance time with
 * Frames, 60 to a simulated second. Steering goes in as axis values, which hold until they are set
 * again, and jumps as clicks on the button. Track, Pets and Input look their object up on each
 * call, so they follow a scene change or a restart.
 */
#include "app/Application.h"
#include "engine/input/InputService.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGamePetPageUI.h"
#include "game/minigame/TrackCamera.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackPet.h"
#include "game/minigame/TrackWaypoint.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/UIController.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Vector3;

// Object paths joined with slashes, as FindObject takes them; they must match the object names in
// the shipped scenes.
const char* const START_PATH = "HUD/MiniGamePanel/Pages/MiniGamePetPage/SelectButton";
const char* const JUMP_PATH = "TrackScreen/Controls/JumpButton";
const char* const EXIT_PATH = "TrackScreen/EndPanel/ExitButton";
const char* const RUNNER_PATH = "Runner";

// The shipped game with one rested dog: the picker, a race steered with the stick axes and the
// jump button, the result, and the way home.
class AgilityTrackScreenshotScenario : public testing_support::ShippedGameScenario {
protected:
    void SetUp() override {
        Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2", "complete-tutorial",
             "adopt 0 templates/pets/dog_beagle.json Rex", "seconds 1"});
    }

    engine::Runtime& Runtime() { return _app->Runtime(); }
    engine::InputState& Input() { return Runtime().Service<engine::InputService>()->State(); }
    game::PetController& Pets() { return *game::GameManager::Instance()->PetController(); }
    // Null while no object called TrackManager is in the loaded scenes, which is how the picker
    // helper tells that the track did not load.
    game::TrackManager* Track() {
        engine::GameObject* object = Runtime().Scenes().FindObject("TrackManager");
        return object ? object->GetComponent<game::TrackManager>() : nullptr;
    }
    bool InWorld() { return game::GameManager::Instance()->WorldSceneManager() != nullptr; }

    // A refused click fails with the service's own reason. The ASSERT macros return from this
    // helper only, so the calling test goes on after a failure here.
    void Press(const std::string& path) {
        engine::GameObject* object = Runtime().Scenes().FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        std::string refusal;
        ASSERT_TRUE(Runtime().Service<engine::ui::UiService>()->Click(*object, refusal)) << path << " " << refusal;
    }
    // A PNG of what the player sees now, kept in the test folder of the run.
    std::string Screenshot(const std::string& name) {
        const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
        // The draw list is built from the UI as it stands now, so the picture does not depend on
        // another frame running first.
        Runtime().Service<engine::ui::UiService>()->BuildDrawList();
        EXPECT_EQ(Runtime().Service<engine::RenderService>()->Screenshot(path), "");
        std::cout << "screenshot " << path << "\n";
        return path;
    }

    // Call it from the world with exactly one pet adopted and more than 30 energy left, or the
    // checks on the page fail before the button is pressed.
    void OpenPickerAndChooseTheDog() {
        game::UIController::Instance()->ShowMiniGamePanel(true);
        Frames(2);
        const auto* panel = Runtime().Scenes().FindObject("HUD/MiniGamePanel")->GetComponent<game::MiniGamePanel>();
        ASSERT_EQ(panel->PetPages().size(), 1u);
        EXPECT_TRUE(panel->PetPages()[0].Get()->IsSelectable());
        Screenshot("agility_track_picker.png");
        Press(START_PATH);
        Frames(3);
        ASSERT_NE(Track(), nullptr) << "the agility track did not load";
    }

    // Steers at the next waypoint with the stick axes and jumps the bars, until the race ends.
    void RunTheCourse(float seconds) {
        game::TrackManager& track = *Track();
        engine::Transform& runner = Runtime().Scenes().FindObject(RUNNER_PATH)->GetTransform();
        // The limit is in simulated time: 60 seconds allow at most 3600 frames, so a runner that
        // gets stuck cannot hang the test.
        for (int frame = 0; frame < seconds * 60 && !track.IsEnded(); ++frame) {
            const int next = track.NextWaypointIndex();
            // After the last waypoint the index equals the count, and the null pointer then skips
            // the steering.
            const game::TrackWaypoint* waypoint =
                next < track.TotalWaypointCount() ? track.TrackWaypoints()[static_cast<size_t>(next)].Get() : nullptr;
            if (waypoint && track.IsRunning()) {
                // Height is dropped so that a raised waypoint changes neither the heading nor the
                // distance that triggers the jump.
                Vector3 toTarget = waypoint->GetTransform().Position() - runner.Position();
                toTarget.y = 0;
                // The axes are relative to the runner, so the world direction is turned into its
                // own space: a target straight ahead gives 0 on the horizontal axis and 1 on the
                // vertical one.
                const Vector3 local = runner.InverseTransformDirection(toTarget.Normalized());
                Input().SetAxis(engine::InputState::HORIZONTAL, local.x);
                Input().SetAxis(engine::InputState::VERTICAL, local.z);
                // Bars are told from other waypoints by their object's name alone. The button is
                // pressed again on each frame while the bar is next and nearer than 0.9.
                const bool isBar = waypoint->Owner().Name().find("Bar") != std::string::npos;
                if (isBar && toTarget.Magnitude() < 0.9f) Press(JUMP_PATH);
            }
            // Frame 240 is four seconds in, about two seconds after the countdown, so the picture
            // shows the dog running.
            if (frame == 240) Screenshot("agility_track_race.png");
            Frames(1);
        }
        // Without this the last steering values would stay in force after the race.
        Input().SetAxis(engine::InputState::HORIZONTAL, 0);
        Input().SetAxis(engine::InputState::VERTICAL, 0);
    }
};

TEST_F(AgilityTrackScreenshotScenario, ARestedDogRunsTheCourseAndComesHomeTired) {
    OpenPickerAndChooseTheDog();
    EXPECT_FALSE(Track()->IsRunning()) << "the countdown runs first";
    RunTheCourse(60);
    game::TrackManager& track = *Track();
    ASSERT_TRUE(track.IsEnded());
    EXPECT_EQ(track.WaypointPassedCount(), track.TotalWaypointCount()) << "the run reached the finish";
    EXPECT_GT(track.TotalScore(), 0);
    EXPECT_GT(track.TrackTime(), 5.0f);
    Frames(2);
    EXPECT_TRUE(Runtime().Scenes().FindObject("TrackScreen/EndPanel")->ActiveInHierarchy());
    EXPECT_FALSE(Runtime().Scenes().FindObject("TrackScreen/Controls")->ActiveInHierarchy());
    Screenshot("agility_track_result.png");

    Press(EXIT_PATH);
    Frames(120);
    ASSERT_TRUE(InWorld());
    ASSERT_FALSE(Pets().SavedPets().empty());
    // The record must be exactly 0, while the live dog and the record after the restart only have
    // to be below 1.
    EXPECT_EQ(Pets().SavedPets()[0].Energy, 0.0f);
    const game::Pet* rex = Pets().PetAt(0);
    ASSERT_NE(rex, nullptr);
    EXPECT_LT(rex->Energy(), 1.0f) << "the world's dog is the tired one";

    // The spent energy is in the save file: a restart finds it.
    Run({"seconds 2"});
    ASSERT_FALSE(Pets().SavedPets().empty());
    EXPECT_LT(Pets().SavedPets()[0].Energy, 1.0f);
}

TEST_F(AgilityTrackScreenshotScenario, TheRunnerRunsAtItsLevelsTopSpeedStraightAheadAndJumps) {
    const float experience = 150.0f;
    // Set before the picker opens, so the runner is created from a dog that already has this
    // experience.
    Pets().PetAt(0)->SetExperience(experience);
    const float shippedSpeeds[] = {4.0f, 4.5f, 5.0f, 5.5f, 6.0f};
    // The loyalty level is used directly as an index, so the table needs one speed for each level.
    const float topSpeed = shippedSpeeds[Pets().GetPetLoyaltyLevel(experience)];
    OpenPickerAndChooseTheDog();
    game::TrackPet& runner = *Runtime().Scenes().FindObject(RUNNER_PATH)->GetComponent<game::TrackPet>();
    EXPECT_EQ(runner.MaximalSpeed(), topSpeed);
    const float scale = runner.CurrentScale();
    EXPECT_EQ(Runtime().Scenes().FindObject("Runner/Beagle")->GetTransform().LocalScale().x, scale) << "grown as recorded";
    // The distance is negative and grows with the dog: a scale of 1 would give -2.5.
    EXPECT_NEAR(Track()->TrackCamera()->Distance(), -1.5f - scale, 1e-4f) << "the camera stands off by the dog's size";
    // The click itself must be accepted, since Press checks that; only the jump request is
    // ignored.
    Press(JUMP_PATH);
    EXPECT_FALSE(runner.IsJumpRequested()) << "no jump before the start";

    // Three countdown steps of 0.65 seconds are about 117 frames; the cast cuts off any fraction,
    // and two more frames make sure the race has begun.
    Frames(static_cast<int>(60 * 3 * 0.65f) + 2);
    ASSERT_TRUE(Track()->IsRunning());
    const Vector3 start = runner.GetTransform().Position();
    Input().SetAxis(engine::InputState::VERTICAL, 1);
    Frames(30);
    EXPECT_FLOAT_EQ(runner.ActualSpeed(), topSpeed);
    const Vector3 moved = runner.GetTransform().Position() - start;
    // Thirty frames are half a second, so a top speed of 4.5 must cover about 2.25. The narrow
    // margin leaves no room for a slow build-up of speed.
    EXPECT_NEAR(moved.z, topSpeed * 0.5f, 0.1f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f) << "forward keeps the heading";

    Press(JUMP_PATH);
    // Eight frames after the click the dog is in the air; 48 frames after it, 0.8 seconds, it must
    // be back on the ground.
    Frames(8);
    EXPECT_TRUE(runner.IsJumping());
    EXPECT_GT(runner.GetTransform().Position().y, 0.3f);
    Frames(40);
    EXPECT_FALSE(runner.IsJumping());
    EXPECT_NEAR(runner.GetTransform().Position().y, 0.0f, 1e-3f);
    Input().SetAxis(engine::InputState::VERTICAL, 0);
}

TEST_F(AgilityTrackScreenshotScenario, StandingStillRunsOutOfTimeWithNothingScored) {
    OpenPickerAndChooseTheDog();
    // The countdown of 1.95 seconds plus 10.5 more makes about 747 frames, half a second beyond
    // the 10 seconds after which an idle race ends. The margin of 0.05 on the track time is three
    // frames.
    Frames(static_cast<int>(60 * (3 * 0.65f + 10.5f)));
    game::TrackManager& track = *Track();
    ASSERT_TRUE(track.IsEnded());
    EXPECT_EQ(track.WaypointPassedCount(), 0);
    EXPECT_EQ(track.TotalScore(), 0);
    EXPECT_NEAR(track.TrackTime(), 10.0f, 0.05f);
}

TEST_F(AgilityTrackScreenshotScenario, ATiredDogCannotBePickedAndThePagesAreBuiltAfreshEachTime) {
    Pets().PetAt(0)->SetEnergy(30.0f);
    game::UIController::Instance()->ShowMiniGamePanel(true);
    Frames(2);
    const auto* panel = Runtime().Scenes().FindObject("HUD/MiniGamePanel")->GetComponent<game::MiniGamePanel>();
    ASSERT_EQ(panel->PetPages().size(), 1u);
    EXPECT_FALSE(panel->PetPages()[0].Get()->IsSelectable()) << "30 is not above 30";

    Press("HUD/MiniGamePanel/CloseButton");
    Frames(2);
    Pets().PetAt(0)->SetEnergy(31.0f);
    game::UIController::Instance()->ShowMiniGamePanel(true);
    Frames(2);
    ASSERT_EQ(panel->PetPages().size(), 1u);
    // Counting the children as well shows that the old page has left the scene and not just the
    // panel's list.
    EXPECT_EQ(Runtime().Scenes().FindObject("HUD/MiniGamePanel/Pages")->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(panel->PetPages()[0].Get()->IsSelectable());
}

}  // namespace
