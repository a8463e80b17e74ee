// The shipped world scene with N owned pets, adopted as the pet-collection room adopts them and
// spread over the garden and the street: one headless frame while every pet runs its tree, its
// animator, its needs and its physics. Measures; asserts nothing.

#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/progression/TutorialManager.h"
#include "platform/Platform.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 120;
constexpr int GRID_SIDE = 25;  // 625 cells, more than the most pets measured
constexpr float GRID_CELL = 2.0f;
constexpr float GRID_HALF = GRID_CELL * (GRID_SIDE - 1) / 2.0f;
constexpr std::array<const char*, 8> TEMPLATES = {
    "templates/pets/dog_labrador.json", "templates/pets/cat.json",        "templates/pets/dog_beagle.json",
    "templates/pets/hamster.json",      "templates/pets/dog_pug.json",    "templates/pets/parrot.json",
    "templates/pets/dog_poodle.json",   "templates/pets/dog_dachshund.json"};

// The shipped start scene on a fresh data folder with the consent given and the tutorial done,
// so every adopted pet's tree runs.
class PetWorld {
public:
    explicit PetWorld(int pets) : _folder(std::filesystem::temp_directory_path() / "bw-bench-pets") {
        _harness = testing_support::StartConsentedShippedGame(_folder);
        for (int i = 0; i < 30 && !IsLoaded(); ++i) Tick();
        Tick();
        if (!IsLoaded()) return;
        game::GameManager::Instance()->TutorialManager()->SetIsCompleted(true);
        for (int i = 0; i < pets; ++i) Adopt(i);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) Tick();
    }
    ~PetWorld() {
        _harness.reset();
        std::filesystem::remove_all(_folder);
    }

    bool IsLoaded() const { return _harness->Rt().Scenes().GetScene("world") != nullptr; }
    void Tick() { _harness->Rt().Tick(FRAME); }

private:
    // Pets in a grid of 2-unit cells over the neighbourhood, one pet a cell, each moved onto the
    // mesh after adoption, so more pets cover more ground rather than crowding the same garden.
    void Adopt(int index) {
        auto* assets = _harness->Rt().Service<engine::AssetDatabase>();
        const engine::Template* prefab = assets->Load<engine::Template>(TEMPLATES[index % TEMPLATES.size()]).ValueOr(nullptr);
        game::PetController& registry = *game::GameManager::Instance()->PetController();
        game::Pet* pet = registry.SpawnPet(registry.SlotCount(), prefab, "Pet" + std::to_string(index));
        if (!pet) return;
        const float x = -GRID_HALF + GRID_CELL * static_cast<float>(index % GRID_SIDE);
        const float z = -GRID_HALF + GRID_CELL * static_cast<float>(index / GRID_SIDE % GRID_SIDE);
        const auto spot = engine::NavMesh::SamplePosition({x, 0.0f, z}, 2.0f);
        if (engine::NavMeshAgent* agent = pet->NavMeshAgent(); spot && agent) {
            pet->GetTransform().SetPosition(spot->position);
            agent->Warp(spot->position);
        }
    }

    std::filesystem::path _folder;
    std::unique_ptr<testing_support::Harness> _harness;
};

void WorldFrameWithPets(benchmark::State& state) {
    const int pets = static_cast<int>(state.range(0));
    PetWorld world(pets);
    if (!world.IsLoaded()) {
        state.SkipWithError("the world scene did not load");
        return;
    }
    for (auto _ : state) world.Tick();
    state.counters["pets"] = pets;
    if (pets > 0) {  // the empty world is the baseline: it has no cost per pet
        state.counters["us_per_pet"] = benchmark::Counter(
            static_cast<double>(pets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(WorldFrameWithPets)->Arg(0)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
