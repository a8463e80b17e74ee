#pragma once

#include "tests/support/Harness.h"

#include <filesystem>
#include <memory>

namespace testing_support {

// The same options, registering the whole game's types and services rather than the engine's.
HarnessOptions WithGame(HarnessOptions options = {});

// The shipped game on an emptied data folder with the privacy consent given, its start scene
// asked to load (the world follows within the next frames).
std::unique_ptr<Harness> StartConsentedShippedGame(const std::filesystem::path& dataFolder);

}  // namespace testing_support
