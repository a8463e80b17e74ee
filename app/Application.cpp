/*
 * Sets up the platform services and the runtime, checks the whole content, and then runs frames
 * until something ends the run. Run loads the script first, then checks content, opens a window
 * unless headless, loads the start scene and hands over to RunFrames. That loop alternates between
 * script steps, which may ask for a number of frames, and Frame, which polls the platform, feeds
 * input and screen size to the services, ticks the runtime and presents the picture. Signals,
 * window closes and quit requests are only noticed between frames, so a frame is not cut short.
 */
#include "app/Application.h"

#include "app/CoreSteps.h"
#include "app/GameSteps.h"
#include "app/PetSteps.h"
#include "app/PlayerSteps.h"
#include "app/Registration.h"
#include "app/UiSteps.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/input/InputService.h"
#include "engine/render/GlRenderer.h"
#include "engine/settings/ProjectSettings.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiService.h"
#include "engine/window/DevOverlay.h"
#include "engine/window/Window.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"
#include "platform/time/ScriptedClock.h"
#include "platform/time/SystemClock.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <filesystem>
#include <iostream>

namespace app {
namespace {

constexpr const char* START_SCENE = "start";
constexpr const char* ASSET_FOLDERS[] = {"defs", "templates", "screens", "trees"};
constexpr const char* TERMS_FOLDER = "terms";
// Closing the terminal (SIGHUP) and Ctrl-\ (SIGQUIT) end the game as a window close does.
constexpr int TERMINATION_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Set by the signal handler, read by the frame loop: the handler does nothing else.
volatile std::sig_atomic_t g_terminationRequested = 0;

// C linkage because std::signal takes a C function pointer.
extern "C" void RequestTermination(int) { g_terminationRequested = 1; }

// Routes the termination signals to the frame loop for one run, and puts the old handlers back.
class TerminationSignals {
public:
    TerminationSignals() {
        // Cleared before the handlers go in, so a request left from an earlier run does not end
        // this one, and a signal that arrives during the loop below is kept.
        g_terminationRequested = 0;
        for (size_t i = 0; i < std::size(TERMINATION_SIGNALS); ++i) {
            _previous[i] = std::signal(TERMINATION_SIGNALS[i], RequestTermination);
        }
    }
    ~TerminationSignals() {
        for (size_t i = 0; i < std::size(TERMINATION_SIGNALS); ++i) std::signal(TERMINATION_SIGNALS[i], _previous[i]);
    }
    // A copy would put the old handlers back a second time, and too early.
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void (*_previous[std::size(TERMINATION_SIGNALS)])(int) = {};
};

// The term tables, when the content ships them; a broken table refuses the content.
platform::Status LoadTerms(platform::Platform& platform, const std::filesystem::path& contentRoot) {
    const std::filesystem::path folder = contentRoot / TERMS_FOLDER;
    // Terms are optional: a missing folder counts as success.
    if (!std::filesystem::is_directory(folder)) return platform::Status::Ok();
    return platform.Terms().LoadFolder(folder);
}

// The end of a run saves as the quit popup's confirm does.
void SaveBeforeQuit() {
    // Without a GameManager there is nothing to save, and the run ends all the same.
    if (game::GameManager* hub = game::GameManager::Instance()) hub->SaveBeforeQuit();
}

// Only a windowed run without --clock follows the system time; --clock gives a window a scripted
// clock too. The caller owns the result, while scripted merely points into it and stays untouched
// for a system clock. The clock text is dereferenced without a test, so it must already have
// passed DateTime::Parse, as ParseCommandLine makes sure.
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

// The content root is read from _options, not from the parameter, which has been moved from by
// then; this relies on _options being declared first. The platform is built before the runtime,
// which receives a plain pointer to it.
Application::Application(AppOptions options)
    : _options(std::move(options)), _contentRoot(_options.contentDir.value_or(BW_CONTENT_DIR)) {
    RegisterAll();
    RegisterSteps(_steps);
    std::unique_ptr<platform::Clock> clock = MakeClock(_options, _scriptClock);
    const std::optional<std::filesystem::path> dataDir =
        _options.dataDir ? std::optional<std::filesystem::path>(*_options.dataDir) : std::nullopt;
    // The platform takes over the clock here; _scriptClock keeps pointing at the same object and
    // is valid only while the platform lives.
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
    ConnectServices();
}

void Application::RegisterSteps(ScriptSteps& steps) {
    RegisterCoreSteps(steps);
    RegisterUiSteps(steps);
    RegisterGameSteps(steps);
    RegisterPlayerSteps(steps);
    RegisterPetSteps(steps);
}

// The overlay callback holds a plain pointer to the UI service, so that service must live for as
// long as the render service may draw a frame.
void Application::ConnectServices() {
    auto* ui = _runtime->Service<engine::ui::UiService>();
    _runtime->Service<engine::RenderService>()->SetOverlay([ui](engine::RenderFrame& frame) { ui->AppendTo(frame); });
}

bool Application::OpenWindow() {
    _window = std::make_unique<engine::Window>(engine::WindowSettings{engine::WindowMode::Desktop});
    if (!_window->HasGl()) {
        platform::Log::Error("No window can be opened (" + _window->Error() + "); try --headless.");
        return false;
    }
    auto* render = _runtime->Service<engine::RenderService>();
    // The renderer comes after the check for GL, and the render service borrows it: the destructor
    // has to detach it before it is freed.
    _renderer = std::make_unique<engine::GlRenderer>(render->Meshes(), render->Textures());
    render->AttachBackend(_renderer.get());
    return true;
}

// The order is the reverse of the dependencies. The render service lets go of the backend before
// the renderer is freed, the renderer goes before its window, and the runtime goes before the
// platform it points to.
Application::~Application() {
    if (_runtime) _runtime->Service<engine::RenderService>()->AttachBackend(nullptr);
    _renderer.reset();
    _window.reset();
    _runtime.reset();
    _platform.reset();
}

bool Application::CheckContent() {
    const platform::Status checked = CheckEveryContentFile();
    if (!checked) platform::Log::Error("Content refused: " + checked.Message());
    return checked.IsOk();
}

// Stops at the first failure, and the order matters: settings come before assets, and assets
// before the templates and scenes built from them.
platform::Status Application::CheckEveryContentFile() {
    if (platform::Status terms = LoadTerms(*_platform, _contentRoot); !terms) return terms;
    // Before anything else: the layers, agent types and areas the rest of the content names.
    if (platform::Status settings = engine::ProjectSettings::LoadInto(*_runtime); !settings) return settings;
    auto* assets = _runtime->Service<engine::AssetDatabase>();
    for (const char* folder : ASSET_FOLDERS) {
        if (platform::Status loaded = assets->LoadFolder(folder); !loaded) return loaded;
    }
    // Templates are built too, so one that only code instantiates is checked as a scene's are.
    for (const engine::Template* source : assets->All<engine::Template>()) {
        if (platform::Status built = engine::CheckTemplate(*_runtime, *source); !built) return built;
    }
    const std::filesystem::path scenes = std::filesystem::path(_contentRoot) / "scenes";
    const std::string startScene = std::string(START_SCENE) + ".json";
    // Tested by name first, so a missing start scene gets its own message before any scene is
    // built.
    if (!std::filesystem::is_regular_file(scenes / startScene)) {
        return platform::Status::Failure("no start scene scenes/" + startScene + " in " + _contentRoot);
    }
    // The directory order is unspecified, so with two broken scenes either may be the one
    // reported. Subfolders are not entered, and "start.json" is checked as scene "start".
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        if (platform::Status built = engine::CheckScene(*_runtime, entry.path().stem().string()); !built) return built;
    }
    return platform::Status::Ok();
}

// Time is counted as frames of 1/60 second, in a window as well. With --seconds 1, 59 frames make
// about 0.983 and the run goes on; 60 make just over 1 and it ends. The 1e-9 absorbs rounding, and
// when both limits are given the first one reached counts.
bool Application::BudgetSpent() const {
    if (_options.frames && _framesRun >= static_cast<uint64_t>(*_options.frames)) return true;
    return _options.seconds && static_cast<double>(_framesRun) * HEADLESS_FRAME_SECONDS >= *_options.seconds - 1e-9;
}

void Application::Frame() {
    _platform->Poll();
    float seconds = HEADLESS_FRAME_SECONDS;
    if (_window) {
        // Input and screen sizes are brought up to date before Tick, so the frame works with the
        // current ones.
        _window->PumpEvents(_runtime->Service<engine::InputService>()->State());
        _runtime->Service<engine::RenderService>()->SetScreenSize(_window->Width(), _window->Height());
        _runtime->Service<engine::ui::UiService>()->SetScreenSize(_window->Width(), _window->Height());
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        // The first frame has no earlier one to measure from, so it takes the fixed step.
        seconds = _lastFrameSeconds > 0.0 ? static_cast<float>(now - _lastFrameSeconds) : HEADLESS_FRAME_SECONDS;
        _lastFrameSeconds = now;
    }
    _runtime->Tick(seconds);
    // Moved on after the tick, so code that reads the clock during a frame sees the time at which
    // the frame began.
    if (_scriptClock) _scriptClock->Advance(seconds);
    if (_window) {
        if (engine::DevOverlay* overlay = _window->Overlay()) overlay->RecordFrameTime(seconds);
        _window->Present();
        PaceFrame();
    }
    ++_framesRun;
}

// Sleeps for what is left of the frame, measured from its start in _lastFrameSeconds. At 60 frames
// a second, a frame that worked for 5 ms sleeps about 11.7 ms; one that is already late does not
// sleep. A rate of zero or less turns pacing off.
void Application::PaceFrame() {
    const int fps = _runtime->GetTime().TargetFrameRate();
    if (fps <= 0) return;
    const auto frameEnd = std::chrono::duration<double>(_lastFrameSeconds + 1.0 / fps);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (frameEnd > now) std::this_thread::sleep_for(frameEnd - now);
}

int Application::Run() {
    std::optional<Script> script;
    if (_options.script) {
        std::string error;
        // A bad script is refused before the slower content check and before a window appears.
        script = Script::Load(*_options.script, _steps, error);
        if (!script) {
            platform::Log::Error(error);
            return 2;
        }
    }
    if (!CheckContent()) return 1;
    if (!_options.headless && !OpenWindow()) return 1;
    _runtime->Scenes().LoadScene(START_SCENE, engine::LoadMode::Single);

    // Lives until Run returns, so a signal during the save below only sets the flag instead of
    // ending the process.
    const TerminationSignals signals;
    const int status = RunFrames(script ? &*script : nullptr);
    // Every clean end of a run (a quit, the script's end, the budget spent, a signal) is a window close.
    if (status == 0) SaveBeforeQuit();
    return status;
}

int Application::RunFrames(Script* script) {
    int pendingFrames = 0;
    std::function<void(Application&)> beforeEachFrame;
    while (true) {
        // Steps that need no frames run back to back until one asks for some. For "frames 2"
        // followed by "dump", the first pass sets pendingFrames to 2, two frames run, and only
        // then does the dump step see the game.
        while (script && pendingFrames == 0 && !script->Done()) {
            StepOutcome outcome = script->RunNext(*this);
            if (!outcome.error.empty()) {
                platform::Log::Error(outcome.error);
                return 2;
            }
            if (outcome.quit) return 0;
            pendingFrames = outcome.frames;
            // Replaced with every step, so the callback of one step does not carry over into the
            // next.
            beforeEachFrame = std::move(outcome.beforeEachFrame);
        }
        if (script && script->Done() && pendingFrames == 0) return 0;
        // Checked before the frame, so a budget of 0 runs none, though the leading script steps
        // that take no frames have run by then.
        if (BudgetSpent()) return 0;
        if (pendingFrames > 0 && beforeEachFrame) beforeEachFrame(*this);
        Frame();
        const bool windowClosed = _window && _window->QuitRequested();
        if (g_terminationRequested || windowClosed || _platform->Quit().IsRequested()) return 0;
        if (pendingFrames > 0) --pendingFrames;
    }
}

}  // namespace app
