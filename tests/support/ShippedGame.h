#pragma once

#include "app/Application.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The options of a headless run of the shipped game on a data folder, driven by a script file.
app::AppOptions ShippedGameOptions(const std::filesystem::path& dataFolder, const std::filesystem::path& scriptFile);

// Runs the shipped game headless on a data folder, driven by a script written to scriptFile;
// the run is returned still open (for more frames and checks) with its exit status in exitStatus;
// with dev it is a --dev start.
std::unique_ptr<app::Application> RunShippedGame(const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& scriptFile, const std::string& script,
                                                 int& exitStatus, bool dev = false);

// A scenario on the shipped game whose data folder outlives each run, so a later run is a restart.
class ShippedGameScenario : public ::testing::Test {
protected:
    // Starts the game and runs the script's lines (ending the previous run first); the run stays
    // open for more frames.
    void Run(const std::vector<std::string>& lines);
    void Frames(int count);

    platform::test::TempFolder _folder;
    std::unique_ptr<app::Application> _app;
    // Each run is a --dev start.
    bool _dev = false;
};

// The shipped content copied aside, so a test can change or break it before the game starts on it.
class CopiedContentScenario : public ::testing::Test {
protected:
    CopiedContentScenario();

    // A content file of the copy, by its path under the content folder.
    std::filesystem::path ContentFile(const std::string& path) const { return _folder / "content" / path; }
    // A short headless start on the copy; its exit status.
    int Start();

    platform::test::TempFolder _folder;
    platform::test::LogCapture _log;
};

}  // namespace testing_support
