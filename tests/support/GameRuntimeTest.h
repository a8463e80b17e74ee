#pragma once

#include "tests/support/GameHarness.h"
#include "tests/support/RuntimeFixture.h"

namespace testing_support {

// A headless runtime of the game's types on the test content, ticked at 60 frames a second.
class GameRuntimeTest : public RuntimeTest {
protected:
    GameRuntimeTest() : RuntimeTest(WithGame()) {}
};

}  // namespace testing_support
