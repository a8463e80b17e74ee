/*
 * Plays the shipped game twice on one data folder and checks that the second run finds the player
 * and the front door as the first left them. Play writes the script to a file, runs the game on
 * that folder and puts the exit code in _exit. The tests then read the live game through the
 * player instance and the scene, or its written state through Dump.
 */
#include "app/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/world/HouseDoor.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using platform::test::ReadText;
using platform::test::TempFolder;
using Json = nlohmann::ordered_json;

namespace {

// From the front garden to the front door, a tap on it, back out to the gate, then everything saved.
constexpr const char* WALK_TO_THE_GATE = R"(
frames 5
press HUD/PrivacyPopup/AcceptButton
seconds 1
axis Vertical 1
seconds 1.4
axis Vertical 0
seconds 0.5
tap-object PlayerHouse/FrontDoor/Panel
seconds 1.6
axis Vertical -1
seconds 1.9
axis Vertical 0
frames 2
invoke GameManager LoadingManager SaveAllData true
dump DUMP
)";

// The shipped game, headless, on a data folder of its own.
class PlayerScenarioTest : public ::testing::Test {
protected:
    // Only the first upper-case DUMP is replaced, so in "dump DUMP" the step's own word stays. A
    // script without it runs unchanged.
    std::unique_ptr<app::Application> Play(std::string script) {
        const std::string dump = (_data / "dump.json").string();
        if (const size_t at = script.find("DUMP"); at != std::string::npos) script.replace(at, 4, dump);
        // The counter keeps each run's script: script-0.txt, then script-1.txt.
        const auto file = _data / ("script-" + std::to_string(_runs++) + ".txt");
        return testing_support::RunShippedGame(_data.Path(), file, script, _exit);
    }
    Json Dump() const { return Json::parse(ReadText(_data / "dump.json")); }
    static engine::Vector3 PlayerPosition() { return game::Player::Instance()->GetTransform().Position(); }
    static game::HouseDoor& FrontDoor(app::Application& game) {
        return *game.Runtime().Scenes().FindObject("PlayerHouse/FrontDoor")->GetComponent<game::HouseDoor>();
    }

    TempFolder _data;
    int _runs = 0;
    // Starts at -1 so that a check for 0 cannot pass before a run has set it.
    int _exit = -1;
};

TEST_F(PlayerScenarioTest, ThePlayerWalksToTheGateAndStandsThereAfterARestart) {
    // Declared outside the block because the first game is destroyed at its end, before the second
    // starts on the same folder.
    engine::Vector3 standing;
    {
        auto first = Play(WALK_TO_THE_GATE);
        ASSERT_EQ(_exit, 0);
        standing = PlayerPosition();
        EXPECT_LT(standing.z, -5.0f) << "back at the gate, 6 in front of the house";
        EXPECT_GT(standing.z, -6.5f);
        EXPECT_FALSE(FrontDoor(*first).IsClosed()) << "the tap opened the door";
        const Json player = Dump()["player"];
        // Index 2 is z.
        EXPECT_NEAR(player["position"][2].get<float>(), standing.z, 1e-4f);
        EXPECT_EQ(player["coins"], 0);
        EXPECT_EQ(player["diamonds"], 0);
        EXPECT_TRUE(player["handItem"].is_null());
    }
    auto second = Play("frames 5\nseconds 1\n");
    ASSERT_EQ(_exit, 0);
    const engine::Vector3 restarted = PlayerPosition();
    EXPECT_NEAR(restarted.x, standing.x, 1e-3f);
    EXPECT_NEAR(restarted.z, standing.z, 1e-3f);
    EXPECT_FALSE(FrontDoor(*second).IsClosed()) << "the house record keeps the door open";
}

TEST_F(PlayerScenarioTest, AnAxisStepNeedsAValueAndATapNeedsAnObject) {
    Play("axis Vertical\n");
    EXPECT_NE(_exit, 0);
    Play("frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 1\ntap-object Nowhere/Thing\n");
    EXPECT_NE(_exit, 0);
}

}  // namespace
