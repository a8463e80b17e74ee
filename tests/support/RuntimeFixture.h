#pragma once

#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

// The test content folder, tests/fixtures/content.
std::string FixtureContentRoot();

// A headless runtime on the test content, ticked at 60 frames a second.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    engine::Runtime& Rt() { return *_runtime; }
    void Frames(int count);
    // Ends the runtime early, for fixtures whose members must outlive every component.
    void ShutDown() { _runtime.reset(); }

private:
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace testing_support
