/*
 * Builds and tears down a runtime for tests in a fixed order. Types are registered first, then the
 * optional platform is made, then the runtime, which is handed a raw pointer to it, and last the
 * project settings are loaded. Frames advances both by hand, and ShutDown ends them in reverse.
 */
#include "tests/support/Harness.h"

#include "engine/EngineRegistration.h"
#include "engine/settings/ProjectSettings.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"

#include <stdexcept>

namespace testing_support {

std::string FixtureContentRoot() { return std::string(BW_SOURCE_DIR) + "/tests/fixtures/content"; }

std::string ShippedContentRoot() { return std::string(BW_SOURCE_DIR) + "/content"; }

Harness::Harness(HarnessOptions options) {
    if (options.registration) {
        options.registration();
    } else {
        engine::RegisterEngine();
    }
    if (options.dataFolder) {
        auto clock = std::make_unique<platform::ScriptedClock>();
        // The move below gives the clock to the platform, so the pointer for Clock() is taken
        // first.
        _clock = clock.get();
        _platform = std::make_unique<platform::Platform>(platform::DataFolder(*options.dataFolder), std::move(clock));
    }
    engine::RuntimeOptions runtime;
    runtime.contentRoot = options.contentRoot;
    // Null when no data folder was given.
    runtime.platform = _platform.get();
    _runtime = std::make_unique<engine::Runtime>(runtime);
    ApplyProjectSettings(options.contentRoot);
}

void Harness::ApplyProjectSettings(const std::string& contentRoot) {
    // Content folders made by a test may have none: the run keeps the engine's own entries.
    if (!std::filesystem::exists(std::filesystem::path(contentRoot) / engine::ProjectSettings::PATH)) return;
    if (const platform::Status settings = engine::ProjectSettings::LoadInto(*_runtime); !settings) {
        throw std::runtime_error(settings.Message());
    }
}

Harness::~Harness() { ShutDown(); }

void Harness::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        if (_platform) _platform->Poll();
        _runtime->Tick(seconds);
    }
}

void Harness::ShutDown() {
    // Resetting an empty pointer does nothing, so the destructor can repeat this after an early
    // call.
    _runtime.reset();
    _clock = nullptr;
    _platform.reset();
}

}  // namespace testing_support
