#pragma once

#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Platform;
class ScriptedClock;
}  // namespace platform

namespace testing_support {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// The test content folder, tests/fixtures/content.
std::string FixtureContentRoot();
// The shipped content folder, content/.
std::string ShippedContentRoot();

struct HarnessOptions {
    std::string contentRoot = FixtureContentRoot();
    // The platform services on this data folder, on a scripted clock; none when empty.
    std::optional<std::filesystem::path> dataFolder;
    // Registers the types and services the run uses; the engine's own by default.
    std::function<void()> registration;
};

// A headless runtime, with the platform services when asked, as tests and benchmarks start one:
// registration, then the content's project settings. The runtime ends before the platform.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Runtime& Rt() { return *_runtime; }
    platform::Platform& Services() { return *_platform; }
    platform::ScriptedClock& Clock() { return *_clock; }

    // Polls the platform (when there is one) and runs a frame, count times.
    void Frames(int count, float seconds = FRAME_SECONDS);
    // Ends the runtime, then the platform, early.
    void ShutDown();

private:
    // The content's project settings, when it has them.
    void ApplyProjectSettings(const std::string& contentRoot);

    std::unique_ptr<platform::Platform> _platform;
    platform::ScriptedClock* _clock = nullptr;
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace testing_support
