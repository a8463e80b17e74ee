// Navigation costs of the wander benchmark scene: the bake of its world,
// and one frame of N agents wandering between random reachable goals. Measures; asserts nothing.

#include "bench/WanderScene.h"
#include "engine/nav/NavigationWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float SPEED = 2.0f;
constexpr int WARM_UP_FRAMES = 60;


// One animal's walking state, as the scene describes it.
struct Walker {
    // Filled in by AddAgent after the first position is drawn, and needed before NewGoal can run.
    NavAgentId id;
    std::mt19937 rng;
    float sinceGoal = 0.0f;
    // Negative means no limit has been worked out for the current goal, so the timeout test in
    // Frame is skipped.
    float giveUpAfter = -1.0f;  // set once the path is known
};

// Bakes the world once, then keeps each agent walking: Frame steps the navigation, checks every
// walker and hands out a new goal on arrival or timeout.
class Wander {
public:
    explicit Wander(int count) {
        _world.Bake(wander::NavWorld(), wander::NavSettings());
        for (int i = 0; i < count; ++i) {
            Walker w;
            // A fixed seed per walker makes its random draws repeatable and independent of the
            // other walkers' draws.
            w.rng.seed(static_cast<std::uint32_t>(1000 + i));
            NavAgentDef def;
            def.position = RandomGoal(w);
            def.params.speed = SPEED;
            w.id = _world.AddAgent(def);
            _walkers.push_back(w);
            // Works on the stored copy, so that the generator in the vector is the one that
            // advances.
            NewGoal(_walkers.back());
        }
    }

    void Frame() {
        _world.Step(FRAME);
        for (Walker& w : _walkers) {
            w.sinceGoal += FRAME;
            if (w.giveUpAfter < 0.0f && !_world.PathPending(w.id)) {
                // One and a half times the ideal walking time plus two seconds: 10 units left at
                // speed 2 gives 7.5 + 2 = 9.5 seconds.
                w.giveUpAfter = 1.5f * _world.RemainingDistance(w.id) / SPEED + 2.0f;
            }
            const Vector3 p = _world.Position(w.id), goal = _world.Destination(w.id);
            // Height is ignored, and a pending path never counts as arrival.
            const bool arrived = !_world.PathPending(w.id) && std::hypot(p.x - goal.x, p.z - goal.z) <= 0.1f;
            if (arrived || (w.giveUpAfter >= 0.0f && w.sinceGoal > w.giveUpAfter)) {
                // Counts timeouts as well as arrivals.
                ++_goalsReached;
                NewGoal(w);
            }
        }
    }

    long GoalsReached() const { return _goalsReached; }

private:
    Vector3 RandomGoal(Walker& w) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const std::function<float()> random01 = [&] { return unit(w.rng); };
        // Falls back to the origin when no reachable point is found.
        return _world.RandomReachablePoint({0, 0, 0}, random01).value_or(Vector3{});
    }

    void NewGoal(Walker& w) {
        _world.SetDestination(w.id, RandomGoal(w));
        w.sinceGoal = 0.0f;
        w.giveUpAfter = -1.0f;
    }

    NavigationWorld _world;
    std::vector<Walker> _walkers;
    long _goalsReached = 0;
};

void BM_NavBakeWander(benchmark::State& state) {
    // Built outside the loop, so that only the bake is timed.
    const NavGeometry geometry = wander::NavWorld();
    const NavBakeSettings settings = wander::NavSettings();
    NavigationWorld world;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.Bake(geometry, settings));
    }
    state.counters["polygons"] = static_cast<double>(world.MeshStats().polygons);
    state.counters["tiles"] = static_cast<double>(world.MeshStats().tiles);
}
BENCHMARK(BM_NavBakeWander)->Unit(benchmark::kMillisecond);

void BM_NavWanderStep(benchmark::State& state) {
    Wander wander(static_cast<int>(state.range(0)));
    for (int i = 0; i < WARM_UP_FRAMES; ++i) wander.Frame();
    // Leaves goals finished during warm-up out of the average.
    const long before = wander.GoalsReached();
    for (auto _ : state) wander.Frame();
    state.counters["agents"] = static_cast<double>(state.range(0));
    state.counters["goals_per_frame"] =
        benchmark::Counter(static_cast<double>(wander.GoalsReached() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavWanderStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
