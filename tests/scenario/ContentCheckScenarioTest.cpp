/*
 * Starts the game on a copy of the shipped content, damages that copy, and expects a start with
 * exit code 1 and a log line naming the file and the fault.
 */
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using ContentCheckScenarioTest = testing_support::CopiedContentScenario;

TEST_F(ContentCheckScenarioTest, TheShippedContentPasses) { EXPECT_EQ(Start(), 0); }

TEST_F(ContentCheckScenarioTest, AMissingStartOrWorldSceneRefusesTheStart) {
    std::filesystem::remove(ContentFile("scenes/world.json"));
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: scenes/start.json: object \"GameManager\", field "
                              "\"GameManager._worldSceneName\": no scene is called \"world\""));

    // Now both scenes are gone, and the refusal names the start scene itself instead of its
    // reference to the world.
    std::filesystem::remove(ContentFile("scenes/start.json"));
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: no start scene scenes/start.json"));
}

// The template lists its own path as a child, and only a check that goes through the template
// files themselves can find it.
TEST_F(ContentCheckScenarioTest, ATemplateNoSceneUsesIsCheckedToo) {
    platform::test::WriteText(ContentFile("templates/unused.json"),
                              R"({"format": 1, "type": "Template", "object": {"name": "Unused",
                                  "children": [{"template": "templates/unused.json"}]}})");
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: templates/unused.json: object \"Unused/(templates/unused.json)\", "
                              "field \"template\": the template includes itself"));
}
