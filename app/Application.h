#pragma once

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/core/Status.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GlRenderer;
class Runtime;
class Window;
}  // namespace engine
namespace platform {
class Platform;
class ScriptedClock;
}  // namespace platform

namespace app {

// One run of the game: the platform services, the runtime on the shipped content, and the frame
// loop, headless or in a window, optionally driven by a script.
class Application {
public:
    static constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;

    explicit Application(AppOptions options);
    ~Application();

    // Adds every step a script may use.
    static void RegisterSteps(ScriptSteps& steps);

    // Runs until the frame or time budget is spent, the script ends or the game quits; the exit
    // status: 0 for a clean end, 1 for content that cannot be used, 2 for a bad script.
    int Run();

    engine::Runtime& Runtime() { return *_runtime; }
    platform::Platform& Platform() { return *_platform; }
    // The clock of a headless run, which scripts may set; null in a window.
    platform::ScriptedClock* ScriptClock() { return _scriptClock; }
    uint64_t FramesRun() const { return _framesRun; }
    // Runs one frame.
    void Frame();

private:
    // Logs the first broken content file; false when there is one.
    bool CheckContent();
    // Every content file is loaded or built once before the game starts: the first failure.
    platform::Status CheckEveryContentFile();
    bool BudgetSpent() const;
    // The frame loop until the run ends; the exit status.
    int RunFrames(Script* script);
    // Draws the UI over the scene.
    void ConnectServices();
    // A --dev start: the developers' screen, and their label over the window's overlay.
    void OpenDevTools();
    // Opens the desktop window and its renderer; false (logged) when there is no display.
    bool OpenWindow();
    void PaceFrame();

    AppOptions _options;
    std::string _contentRoot;
    ScriptSteps _steps;
    std::unique_ptr<platform::Platform> _platform;
    platform::ScriptedClock* _scriptClock = nullptr;
    std::unique_ptr<engine::Runtime> _runtime;
    // The renderer goes before its window.
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::GlRenderer> _renderer;
    double _lastFrameSeconds = 0.0;
    uint64_t _framesRun = 0;
};

}  // namespace app
