// The runtime's own cost per frame for components that have an update hook.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Component {
public:
    float value = 0;
    void Update() override { value += 1.0f; }
};

void FrameWithUpdatingComponents(benchmark::State& state) {
    testing_support::Harness harness({.contentRoot = testing_support::ShippedContentRoot()});
    engine::Runtime& runtime = harness.Rt();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) runtime.CreateObject("ticker").AddComponent<Ticker>();
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);  // items/s: component updates per second
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
