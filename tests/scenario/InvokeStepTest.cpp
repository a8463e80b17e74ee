/*
 * Checks the invoke script step, which finds an object, a component on it and a method by name and
 * converts the text arguments. Run plays one such step in a new game and returns the exit code: 0
 * when the call went through, 2 when it was refused with a reason in the log.
 */
#include "app/Application.h"
#include "game/core/GameManager.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

using platform::test::LogCapture;
using platform::test::TempFolder;

namespace {

class InvokeStepTest : public ::testing::Test {
protected:
    int Run(const std::string& script) {
        _app.reset();  // one runtime at a time
        int exit = -1;
        // The two leading frames let the game start before the step looks for its objects.
        _app = testing_support::RunShippedGame(_data / "data", _data / "script.txt", "frames 2\n" + script + "\n", exit);
        return exit;
    }

    TempFolder _data;
    std::unique_ptr<app::Application> _app;
};

TEST_F(InvokeStepTest, CallsABindableMethodWithItsArguments) {
    EXPECT_EQ(Run("invoke GameManager GameManager LoadAgilityTrack 2\nframes 2"), 0);
    EXPECT_EQ(game::GameManager::Instance()->AgiityTrackPetIndex(), 2);
    EXPECT_NE(_app->Runtime().Scenes().GetScene("agility_track"), nullptr) << "the track loads without a fade";
}

TEST_F(InvokeStepTest, RefusesWhatWiringCouldNotCall) {
    const std::pair<const char*, const char*> cases[] = {
        {"invoke GameManager NoSuchType LoadShelter", "is not a component type"},
        {"invoke GameManager GameManager NoSuchMethod", "has no bindable method"},
        {"invoke GameManager GameManager LoadAgilityTrack", "takes 1 arguments"},
        {"invoke GameManager GameManager LoadAgilityTrack two", "must be a whole number"},
        {"invoke GameManager GameManager LoadShopScene 1 2 3 maybe", "must be true or false"},
        {"invoke Nowhere GameManager LoadShelter", "no object at \"Nowhere\""},
        {"invoke Player GameManager LoadShelter", "has no GameManager"},
    };
    for (const auto& [line, message] : cases) {
        // A new capture for each case, so the message of an earlier refusal cannot satisfy a later
        // one.
        LogCapture log;
        EXPECT_EQ(Run(line), 2) << line;
        EXPECT_TRUE(log.Contains(message)) << line;
    }
}

}  // namespace
