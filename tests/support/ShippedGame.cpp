#include "tests/support/ShippedGame.h"

#include <fstream>

namespace testing_support {

std::unique_ptr<app::Application> RunShippedGame(const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& scriptFile, const std::string& script,
                                                 int& exitStatus) {
    std::ofstream(scriptFile) << script;
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataFolder.string();
    options.contentDir = std::string(BW_SOURCE_DIR) + "/content";
    options.script = scriptFile.string();
    auto application = std::make_unique<app::Application>(options);
    exitStatus = application->Run();
    return application;
}

}  // namespace testing_support
