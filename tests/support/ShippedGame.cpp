/*
 * Runs the shipped game headless inside the test's own process, from a script or for a set number
 * of frames. ShippedGameScenario keeps its last run open in _app, so Run must come before Frames.
 * The data folder stays the same from run to run, while the script file is overwritten.
 */
#include "tests/support/ShippedGame.h"

#include <fstream>

namespace testing_support {

app::AppOptions ShippedGameOptions(const std::filesystem::path& dataFolder, const std::filesystem::path& scriptFile) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataFolder.string();
    options.contentDir = std::string(BW_SOURCE_DIR) + "/content";
    options.script = scriptFile.string();
    return options;
}

std::unique_ptr<app::Application> RunShippedGame(const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& scriptFile, const std::string& script,
                                                 int& exitStatus, bool dev) {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the application starts.
    std::ofstream(scriptFile) << script;
    app::AppOptions options = ShippedGameOptions(dataFolder, scriptFile);
    options.dev = dev;
    auto application = std::make_unique<app::Application>(std::move(options));
    exitStatus = application->Run();
    return application;
}

void ShippedGameScenario::Run(const std::vector<std::string>& lines) {
    _app.reset();  // one runtime at a time
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    int exit = -1;
    _app = RunShippedGame(_folder / "data", _folder / "script.txt", text, exit, _dev);
    ASSERT_EQ(exit, 0);
}

void ShippedGameScenario::Frames(int count) {
    for (int i = 0; i < count; ++i) _app->Frame();
}

CopiedContentScenario::CopiedContentScenario() {
    // Tests edit this copy, which leaves the source tree's content as it was for the others.
    std::filesystem::copy(std::string(BW_SOURCE_DIR) + "/content", _folder / "content",
                          std::filesystem::copy_options::recursive);
}

int CopiedContentScenario::Start() {
    app::AppOptions options;
    options.headless = true;
    // With no script given, the frame count keeps this start short.
    options.frames = 2;
    options.dataDir = (_folder / "data").string();
    options.contentDir = (_folder / "content").string();
    return app::Application(options).Run();
}

}  // namespace testing_support
