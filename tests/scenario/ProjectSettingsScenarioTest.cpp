/*
 * Starts the game with its project settings missing, contradictory or as shipped, and checks the
 * exit code and, for a refusal, the logged reason.
 */
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using ProjectSettingsScenarioTest = testing_support::CopiedContentScenario;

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
        // Removing the file first clears what the previous case wrote, and is itself the whole
        // setup of the case without settings.
        std::filesystem::remove(ContentFile("defs/project_settings.json"));
        if (c.settings) platform::test::WriteText(ContentFile("defs/project_settings.json"), *c.settings);
        EXPECT_EQ(Start(), 1);
        // The index in the expected message counts from zero: _layers[1] is the second entry, the
        // one that repeats the name "Pet".
        EXPECT_TRUE(_log.Contains(c.message));
    }
}

TEST_F(ProjectSettingsScenarioTest, TheShippedSettingsStartTheGame) { EXPECT_EQ(Start(), 0); }
