#pragma once

#include "app/Application.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// Runs the shipped game headless on a data folder, driven by a script written to scriptFile;
// the run is returned still open (for more frames and checks) with its exit status in exitStatus.
std::unique_ptr<app::Application> RunShippedGame(const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& scriptFile, const std::string& script,
                                                 int& exitStatus);

}  // namespace testing_support
