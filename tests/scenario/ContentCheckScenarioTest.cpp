#include "app/Application.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using platform::test::LogCapture;
using platform::test::TempFolder;

namespace {

// The shipped content copied aside, so a test can break it before the game starts on it.
class ContentCheckScenarioTest : public ::testing::Test {
protected:
    ContentCheckScenarioTest() {
        std::filesystem::copy(std::string(BW_SOURCE_DIR) + "/content", _folder / "content",
                              std::filesystem::copy_options::recursive);
    }

    int Start() {
        app::AppOptions options;
        options.headless = true;
        options.frames = 2;
        options.dataDir = (_folder / "data").string();
        options.contentDir = (_folder / "content").string();
        return app::Application(options).Run();
    }

    TempFolder _folder;
    LogCapture _log;
};

}  // namespace

TEST_F(ContentCheckScenarioTest, TheShippedContentPasses) { EXPECT_EQ(Start(), 0); }

TEST_F(ContentCheckScenarioTest, AMissingStartOrWorldSceneRefusesTheStart) {
    std::filesystem::remove(_folder / "content/scenes/world.json");
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: scenes/start.json: object \"GameManager\", field "
                              "\"GameManager._worldSceneName\": no scene is called \"world\""));

    std::filesystem::remove(_folder / "content/scenes/start.json");
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: no start scene scenes/start.json"));
}

TEST_F(ContentCheckScenarioTest, ATemplateNoSceneUsesIsCheckedToo) {
    platform::test::WriteText(_folder / "content/templates/unused.json",
                              R"({"format": 1, "type": "Template", "object": {"name": "Unused",
                                  "children": [{"template": "templates/unused.json"}]}})");
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("Content refused: templates/unused.json: object \"Unused/(templates/unused.json)\", "
                              "field \"template\": the template includes itself"));
}
