#pragma once

#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace testing_support {

// A headless runtime of the engine's types on the test content, ticked at 60 frames a second.
class RuntimeTest : public ::testing::Test {
protected:
    explicit RuntimeTest(HarnessOptions options = {}) : _harness(std::move(options)) {}

    engine::Runtime& Rt() { return _harness.Rt(); }
    void Frames(int count) { _harness.Frames(count); }
    // Ends the runtime early, for fixtures whose members must outlive every component.
    void ShutDown() { _harness.ShutDown(); }

private:
    Harness _harness;
};

}  // namespace testing_support
