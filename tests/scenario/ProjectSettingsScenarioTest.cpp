#include "app/Application.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using platform::test::LogCapture;
using platform::test::TempFolder;

namespace {

// The shipped content, copied so a test can change its project settings.
class ProjectSettingsScenarioTest : public ::testing::Test {
protected:
    ProjectSettingsScenarioTest() {
        std::filesystem::copy(std::string(BW_SOURCE_DIR) + "/content", _folder / "content",
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path SettingsFile() const { return _folder / "content/defs/project_settings.json"; }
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

TEST_F(ProjectSettingsScenarioTest, TheGameRefusesToStartWithoutUsableProjectSettings) {
    const struct {
        const char* what;
        std::optional<std::string> settings;  // none: the file is missing
        const char* message;
    } cases[] = {
        {"missing", std::nullopt, "Content refused: defs/project_settings.json: no such file"},
        {"a layer named twice",
         R"({"format": 1, "type": "ProjectSettings", "_layers": [{"_index": 3, "_name": "Pet"}, {"_index": 4, "_name": "Pet"}]})",
         "Content refused: defs/project_settings.json, field \"_layers[1]\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(SettingsFile());
        if (c.settings) platform::test::WriteText(SettingsFile(), *c.settings);
        EXPECT_EQ(Start(), 1);
        EXPECT_TRUE(_log.Contains(c.message));
    }
}

TEST_F(ProjectSettingsScenarioTest, TheShippedSettingsStartTheGame) { EXPECT_EQ(Start(), 0); }
