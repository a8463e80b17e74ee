// The animation step of a crowd: 1000 pups, each a rigid-part model of 12 parts, on two layers
// (legs and upper body), each layer halfway through a long blend between two looping clips that
// move every part. One iteration is one frame's animation phase (state machines, sampling,
// blending and writing the parts), stepped at 1/60 s.
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr float DT = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 30;

void BM_AnimateBlendingPups(benchmark::State& state) {
    testing_support::Harness harness({.contentRoot = std::string(BW_SOURCE_DIR) + "/tests/fixtures/content"});
    Runtime& runtime = harness.Rt();
    auto* assets = runtime.Service<AssetDatabase>();
    auto* model = assets->Load<Template>("templates/anim_pup.json").ValueOr(nullptr);
    auto* controller = assets->Load<AnimatorController>("anim/bench_pup.json").ValueOr(nullptr);
    if (!model || !controller) {
        state.SkipWithError("the bench content does not load");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* pup = Instantiate(*model, {float(i % 40), 0, float(i / 40)}, Quaternion::Identity());
        auto* animator = pup->GetComponent<Animator>();
        animator->SetController(controller);
        animator->SetSpeed(0.8f + 0.4f * float(i % 7) / 7.0f);  // out of step with each other
        animator->SetBool("Run", true);
        animator->SetBool("Sniff", true);
    }
    AnimationService& service = *runtime.Service<AnimationService>();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) runtime.Tick(DT);
    for (auto _ : state) service.Animate(DT);
    state.counters["animators"] = double(service.Count());
}

BENCHMARK(BM_AnimateBlendingPups)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
