// What a scene change costs the game core: a replacing load of the shipped world scene (old world
// destroyed, new one built, woken and started) and a full save of every record.
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "platform/Platform.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// The shipped game past its privacy gate, standing in the world, on a data folder of its own.
class RunningGame {
public:
    RunningGame()
        : _folder(std::filesystem::temp_directory_path() / ("bw-bench-save-" + std::to_string(::getpid()))),
          _harness(std::make_unique<testing_support::Harness>(
              testing_support::WithGame({.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder}))) {
        [[maybe_unused]] const platform::Status accepted =
            _harness->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
        _harness->Rt().Scenes().LoadScene("start", engine::LoadMode::Single);
        Frames(120);  // through the fade into the world
    }
    ~RunningGame() {
        _harness.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    void Frames(int count) { _harness->Frames(count, FRAME_SECONDS); }
    engine::Runtime& Runtime() { return _harness->Rt(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<testing_support::Harness> _harness;
};

void ReplacingLoadOfTheWorld(benchmark::State& state) {
    RunningGame game;
    if (!game.Hub().WorldSceneManager()) state.SkipWithError("the game did not reach the world");
    for (auto _ : state) {
        game.Runtime().Scenes().LoadScene("world", engine::LoadMode::Single);
        game.Frames(1);  // the load completes at the start of the frame, then start and the first update run
    }
}
BENCHMARK(ReplacingLoadOfTheWorld)->Unit(benchmark::kMillisecond);

void FullSaveInTheWorld(benchmark::State& state) {
    RunningGame game;
    game::LoadingManager* saves = game.Hub().LoadingManager();
    if (!game.Hub().WorldSceneManager() || !saves) state.SkipWithError("the game did not reach the world");
    for (auto _ : state) saves->SaveAllData(true);
}
BENCHMARK(FullSaveInTheWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
