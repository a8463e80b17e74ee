#pragma once

#include "tests/support/Harness.h"

namespace testing_support {

// The same options, registering the whole game's types and services rather than the engine's.
HarnessOptions WithGame(HarnessOptions options = {});

}  // namespace testing_support
