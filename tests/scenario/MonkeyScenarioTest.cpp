/*
 * Lets a seeded monkey act on the game for thousands of frames while the test sends it through the
 * shop, pet collection, shelter and agility track. Step passes the scene changes through the same
 * script parser that script files use. After each frame the set of loaded scenes is compared with
 * the last one, and a difference triggers CheckGame. The seed is the test's parameter, so a
 * failing run can be repeated.
 */
#include "app/Application.h"
#include "app/Monkey.h"
#include "app/SceneDump.h"
#include "app/Script.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

using platform::test::ReadText;
using Json = nlohmann::ordered_json;

namespace {

constexpr int FRAMES = 10000;
// The game is sent to every scene in turn; between the changes the monkey plays.
const char* const SCENE_CHANGES[] = {
    "LoadShopScene 3 0 4 true", "CloseShopScene 0 0 -4", "LoadPetCollection", "UnloadPetCollection",
    "LoadShelter",              "CloseShelter",          "LoadAgilityTrack 0", "CloseAgilityTrack",
};

// Names go into a set, so the load order does not matter when two results are compared.
std::set<std::string> LoadedScenes(app::Application& game) {
    std::set<std::string> names;
    for (const engine::Scene* scene : game.Runtime().Scenes().LoadedScenes()) names.insert(scene->Name());
    return names;
}

class MonkeyScenarioTest : public testing_support::ShippedGameScenario,
                           public ::testing::WithParamInterface<uint64_t> {
protected:
    // Runs one script line now, as the script driver would.
    void Step(const std::string& line) {
        // Steps and script are built anew for each call and a single step is run, so the line must
        // hold one complete step.
        app::ScriptSteps steps;
        app::Application::RegisterSteps(steps);
        std::istringstream text(line);
        std::string error;
        std::optional<app::Script> script = app::Script::Parse(text, "monkey.txt", steps, error);
        ASSERT_TRUE(script) << error;
        const app::StepOutcome outcome = script->RunNext(*_app);
        ASSERT_EQ(outcome.error, "") << line;
    }
    // What must hold after every scene change: a readable save, and a game that still answers.
    void CheckGame(const std::set<std::string>& scenes) {
        const auto save = _folder / "data" / "save.json";
        // There may be no save yet early in the run, which is no error; one that exists must
        // parse.
        if (std::filesystem::exists(save)) {
            const Json document = Json::parse(ReadText(save), nullptr, false);
            EXPECT_TRUE(document.is_object()) << "save.json unreadable in " << ::testing::PrintToString(scenes);
        }
        EXPECT_NE(game::GameManager::Instance(), nullptr);
        // Dumping walks the live game, so a dump that parses shows that its state can still be
        // read.
        EXPECT_FALSE(Json::parse(app::DumpGame(*_app), nullptr, false).is_discarded());
    }
};

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenarioTest, ::testing::Values(1u, 7u, 2024u));

TEST_P(MonkeyScenarioTest, TheGameSurvivesAMonkeyInEveryScene) {
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2"});
    app::Monkey monkey(GetParam());
    std::set<std::string> scenes = LoadedScenes(*_app);
    // Eight changes split the run into nine stretches: 10000 / 9 gives 1111 frames, so the changes
    // fall on frames 1111, 2222 and so on up to 8888.
    const int framesPerScene = FRAMES / static_cast<int>(std::size(SCENE_CHANGES) + 1);
    int changes = 0;
    for (int frame = 0; frame < FRAMES && !HasFatalFailure(); ++frame) {
        // Frame 9999 is a ninth multiple of 1111, so without the check on changes the index would
        // run past the end of the table.
        if (frame > 0 && frame % framesPerScene == 0 && changes < static_cast<int>(std::size(SCENE_CHANGES))) {
            // A failed assertion in Step leaves only Step; the loop's HasFatalFailure check is
            // what then ends the run.
            Step(std::string("invoke GameManager GameManager ") + SCENE_CHANGES[changes++]);
        }
        monkey.Act(*_app);
        _app->Frame();
        // Scenes are watched rather than assumed, so a change is checked on the frame it shows up,
        // whoever caused it.
        if (std::set<std::string> now = LoadedScenes(*_app); now != scenes) {
            scenes = std::move(now);
            CheckGame(scenes);
        }
    }
}

}  // namespace
