// The shipped world scene with the player: the navigation-mesh bake of the world, and one
// headless frame of the world while the player walks back and forth. Measures; asserts nothing.

#include "engine/input/InputService.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "platform/Platform.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_LEG = 60;  // a second of walking each way, inside the front garden

// The shipped start scene on a fresh data folder with the consent given: the game starts and
// the world loads around the player.
class World {
public:
    World() : _folder(std::filesystem::temp_directory_path() / "bw-bench-player-world") {
        _harness = testing_support::StartConsentedShippedGame(_folder);
        for (int i = 0; i < 30 && !_harness->Rt().Scenes().GetScene("world"); ++i) Tick();
        Tick();
    }
    ~World() {
        _harness.reset();
        std::filesystem::remove_all(_folder);
    }

    bool IsLoaded() const { return _harness->Rt().Scenes().GetScene("world") != nullptr; }
    void Tick() { _harness->Rt().Tick(FRAME); }
    engine::NavigationService& Navigation() { return *_harness->Rt().Service<engine::NavigationService>(); }
    engine::InputState& Input() { return _harness->Rt().Service<engine::InputService>()->State(); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<testing_support::Harness> _harness;
};

void WorldNavMeshBake(benchmark::State& state) {
    World world;
    if (!world.IsLoaded()) {
        state.SkipWithError("the world scene did not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.Navigation().Rebake());
    state.counters["polygons"] = static_cast<double>(world.Navigation().World().MeshStats().polygons);
}
BENCHMARK(WorldNavMeshBake)->Unit(benchmark::kMillisecond);

void WorldFrameWithThePlayerWalking(benchmark::State& state) {
    World world;
    if (!world.IsLoaded()) {
        state.SkipWithError("the world scene did not load");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % FRAMES_PER_LEG == 0) {
            world.Input().SetAxis(engine::InputState::VERTICAL, (frame / FRAMES_PER_LEG) % 2 == 0 ? -0.5f : 0.5f);
        }
        world.Tick();
        ++frame;
    }
}
BENCHMARK(WorldFrameWithThePlayerWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
