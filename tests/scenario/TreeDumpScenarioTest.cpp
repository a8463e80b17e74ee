/*
 * Checks that the JSON dump of a running game shows, for an object with a behaviour tree, the
 * tree's asset, its active branch and its variables. A small tree is written to a temporary
 * content folder and loaded through a separate asset database, then attached to an object added to
 * the game after its script has ended.
 */
#include "app/SceneDump.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace engine;

TEST(TreeDumpScenarioTest, TheGameDumpShowsEachTreesBranchAndVariables) {
    platform::test::TempFolder folder;
    std::filesystem::create_directories(folder / "content/trees");
    platform::test::WriteText(folder / "content/trees/nap.json", R"({"format": 1, "type": "BehaviorTreeAsset",
        "variables": [{"name": "Sleepy", "type": "SharedBool", "value": true}],
        "root": {"type": "Sequence", "name": "Nap", "children": [{"type": "Wait", "name": "Doze", "waitTime": 60}]}})");
    AssetDatabase assets((folder / "content").string());
    // Starts at -1, so the check for 0 passes only if the run has set it.
    int exit = -1;
    auto game = testing_support::RunShippedGame(folder / "data", folder / "script.txt", "frames 1\n", exit);
    ASSERT_EQ(exit, 0);

    GameObject& cat = game->Runtime().CreateObject("Cat");
    cat.AddComponent<BehaviorTree>().SetAsset(assets.Load<BehaviorTreeAsset>("trees/nap.json").ValueOr(nullptr));
    // One frame starts the tree. Doze waits for 60 seconds, so it is still the active task when
    // the dump is made.
    game->Frame();
    const nlohmann::json dump = nlohmann::json::parse(app::DumpGame(*game));
    const nlohmann::json* found = nullptr;
    for (const auto& scene : dump["scenes"]) {
        for (const auto& object : scene["objects"]) {
            // Points into `dump`, which must stay alive and unchanged while `found` is used.
            if (object["name"] == "Cat") found = &object;
        }
    }
    ASSERT_NE(found, nullptr);
    const nlohmann::json& tree = (*found)["behaviourTrees"][0];
    EXPECT_EQ(tree["tree"], "trees/nap.json");
    EXPECT_EQ(tree["activeBranch"], nlohmann::json::array({"Nap/Doze"}));
    EXPECT_EQ(tree["variables"]["Sleepy"], true);
    game.reset();
}
