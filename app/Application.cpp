#include "app/Application.h"

#include "app/CoreSteps.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"
#include "platform/time/ScriptedClock.h"
#include "platform/time/SystemClock.h"

#include <filesystem>
#include <iostream>

namespace app {
namespace {

constexpr const char* START_SCENE = "start";
constexpr const char* ASSET_FOLDERS[] = {"defs", "templates", "screens", "trees"};

std::unique_ptr<platform::Clock> MakeClock(const AppOptions& options, platform::ScriptedClock*& scripted) {
    if (!options.headless && !options.clock) return std::make_unique<platform::SystemClock>();
    // A headless run keeps its own time, so the same script gives the same run.
    const platform::DateTime start = options.clock ? *platform::DateTime::Parse(*options.clock)
                                                   : platform::SystemClock().Now();
    auto clock = std::make_unique<platform::ScriptedClock>(start);
    scripted = clock.get();
    return clock;
}

}  // namespace

Application::Application(AppOptions options)
    : _options(std::move(options)), _contentRoot(_options.contentDir.value_or(BW_CONTENT_DIR)) {
    RegisterCoreSteps(_steps);
    std::unique_ptr<platform::Clock> clock = MakeClock(_options, _scriptClock);
    const std::optional<std::filesystem::path> dataDir =
        _options.dataDir ? std::optional<std::filesystem::path>(*_options.dataDir) : std::nullopt;
    _platform = std::make_unique<platform::Platform>(platform::DataFolder::Resolve(dataDir), std::move(clock));
    if (_options.headless) {
        // No browser pops up from a headless run: the address only goes to the log.
        _platform->Urls().SetHandler([](const std::string& url) {
            platform::Log::Info("Would open " + url);
            return platform::Status::Ok();
        });
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = _options.headless;
    runtimeOptions.seed = _options.seed;
    runtimeOptions.contentRoot = _contentRoot;
    runtimeOptions.platform = _platform.get();
    _runtime = std::make_unique<engine::Runtime>(runtimeOptions);
}

Application::~Application() {
    _runtime.reset();
    _platform.reset();
}

bool Application::CheckContent() {
    auto* assets = _runtime->Service<engine::AssetDatabase>();
    for (const char* folder : ASSET_FOLDERS) {
        if (const auto error = assets->LoadFolder(folder)) {
            platform::Log::Error("Content refused: " + *error);
            return false;
        }
    }
    const std::filesystem::path scenes = std::filesystem::path(_contentRoot) / "scenes";
    if (!std::filesystem::is_directory(scenes)) {
        platform::Log::Error("Content refused: no scenes folder in " + _contentRoot);
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        if (const auto error = engine::CheckScene(*_runtime, entry.path().stem().string())) {
            platform::Log::Error("Content refused: " + *error);
            return false;
        }
    }
    return true;
}

bool Application::BudgetSpent() const {
    if (_options.frames && _framesRun >= static_cast<uint64_t>(*_options.frames)) return true;
    return _options.seconds && static_cast<double>(_framesRun) * HEADLESS_FRAME_SECONDS >= *_options.seconds - 1e-9;
}

void Application::Frame() {
    _platform->Poll();
    _runtime->Tick(HEADLESS_FRAME_SECONDS);
    if (_scriptClock) _scriptClock->Advance(HEADLESS_FRAME_SECONDS);
    ++_framesRun;
}

int Application::Run() {
    std::optional<Script> script;
    if (_options.script) {
        std::string error;
        script = Script::Load(*_options.script, _steps, error);
        if (!script) {
            platform::Log::Error(error);
            return 2;
        }
    }
    if (!CheckContent()) return 1;
    _runtime->Scenes().LoadScene(START_SCENE, engine::LoadMode::Single);

    int pendingFrames = 0;
    while (true) {
        while (script && pendingFrames == 0 && !script->Done()) {
            const StepOutcome outcome = script->RunNext(*this);
            if (!outcome.error.empty()) {
                platform::Log::Error(outcome.error);
                return 2;
            }
            if (outcome.quit) return 0;
            pendingFrames = outcome.frames;
        }
        if (script && script->Done() && pendingFrames == 0) return 0;
        if (BudgetSpent()) return 0;
        Frame();
        if (pendingFrames > 0) --pendingFrames;
    }
}

}  // namespace app
