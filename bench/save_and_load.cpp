// What a scene change costs the game core: a load of the shipped world scene (the old scene
// destroyed, the world built, its navigation baked or taken from the stored bake, woken and
// started: the whole frame in which the load completes) and a full save of every record. The
// world load is measured three ways: a return to the world within a run (the bake is in memory),
// the first world load of a run whose data folder holds the bake from an earlier run, and the
// first ever (nothing stored: the bake itself).
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("bw-bench-save-" + std::to_string(::getpid()));
}

// The shipped game past its privacy gate, standing in the world, on a data folder of its own
// (kept when keepFolder is set, so a later game finds what this one stored).
class RunningGame {
public:
    explicit RunningGame(bool keepFolder = false)
        : _folder(BenchFolder()),
          _keepFolder(keepFolder),
          _platform(std::make_unique<platform::Platform>(platform::DataFolder(_folder),
                                                         std::make_unique<platform::ScriptedClock>())) {
        [[maybe_unused]] const platform::Status accepted =
            _platform->Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
        engine::RuntimeOptions options;
        options.contentRoot = BW_SOURCE_DIR "/content";
        options.platform = _platform.get();
        _runtime = std::make_unique<engine::Runtime>(options);
        _runtime->Scenes().LoadScene("start", engine::LoadMode::Single);
        // Through the fade into the world, timing the frame in which the world arrives.
        for (int i = 0; i < 120; ++i) {
            const bool inWorld = InWorld();
            const auto start = std::chrono::steady_clock::now();
            _runtime->Tick(FRAME_SECONDS);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!inWorld && InWorld()) _worldArrivalSeconds = took.count();
        }
    }
    ~RunningGame() {
        _runtime.reset();
        _platform.reset();
        std::error_code ignored;
        if (!_keepFolder) std::filesystem::remove_all(_folder, ignored);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _runtime->Tick(FRAME_SECONDS);
    }
    bool InWorld() const { return _runtime->Scenes().ActiveScene().Name() == "world"; }
    // The frame in which the start scene gave way to the world (0 when it never did).
    double WorldArrivalSeconds() const { return _worldArrivalSeconds; }
    engine::Runtime& Runtime() { return *_runtime; }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }

private:
    std::filesystem::path _folder;
    bool _keepFolder = false;
    double _worldArrivalSeconds = 0.0;
    std::unique_ptr<platform::Platform> _platform;
    std::unique_ptr<engine::Runtime> _runtime;
};

void ReplacingLoadOfTheWorld(benchmark::State& state) {
    RunningGame game;
    if (!game.InWorld()) state.SkipWithError("the game did not reach the world");
    for (auto _ : state) {
        game.Runtime().Scenes().LoadScene("world", engine::LoadMode::Single);
        game.Frames(1);  // the load completes at the start of the frame, then start and the first update run
        if (!game.InWorld()) state.SkipWithError("the world did not load within the frame");
    }
}
BENCHMARK(ReplacingLoadOfTheWorld)->Unit(benchmark::kMillisecond);

// A new run of the game each iteration, timed over the frame in which the world arrives.
void FirstWorldLoadOfARun(benchmark::State& state, bool stored) {
    { RunningGame earlier(true); }  // leaves the world's bake in the data folder
    for (auto _ : state) {
        if (!stored) std::filesystem::remove_all(BenchFolder() / "navigation");
        RunningGame game(true);
        if (game.WorldArrivalSeconds() <= 0.0) state.SkipWithError("the game did not reach the world");
        state.SetIterationTime(game.WorldArrivalSeconds());
    }
    std::filesystem::remove_all(BenchFolder());
}
void FirstWorldLoadWithTheBakeStored(benchmark::State& state) { FirstWorldLoadOfARun(state, true); }
void FirstWorldLoadEver(benchmark::State& state) { FirstWorldLoadOfARun(state, false); }
BENCHMARK(FirstWorldLoadWithTheBakeStored)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWorldLoadEver)->UseManualTime()->Unit(benchmark::kMillisecond);

void FullSaveInTheWorld(benchmark::State& state) {
    RunningGame game;
    game::LoadingManager* saves = game.Hub().LoadingManager();
    if (!game.InWorld() || !saves) state.SkipWithError("the game did not reach the world");
    for (auto _ : state) saves->SaveAllData(true);
}
BENCHMARK(FullSaveInTheWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
