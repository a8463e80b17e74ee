/*
 * Builds a runtime on the test content and ticks it in fixed steps of 1/60 second, so 60 frames
 * make one simulated second.
 */
#include "tests/support/RuntimeFixture.h"

namespace testing_support {

std::string FixtureContentRoot() { return std::string(BW_TEST_DIR) + "/fixtures/content"; }

RuntimeTest::RuntimeTest() {
    engine::RuntimeOptions options;
    options.contentRoot = FixtureContentRoot();
    _runtime = std::make_unique<engine::Runtime>(options);
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::Frames(int count) {
    for (int i = 0; i < count; ++i) _runtime->Tick(1.0f / 60.0f);
}

}  // namespace testing_support
