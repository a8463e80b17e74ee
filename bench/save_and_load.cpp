// What a scene change costs the game core: a load of the shipped world scene (the old scene
// destroyed, the world built, its navigation baked or taken from the stored bake, woken and
// started: the whole frame in which the load completes) and a full save of every record; and what
// a full save of a grown game costs the save store: eight records, fifty pets and two hundred
// items, written record by record (as single saves are) and staged into one write (as a full save
// is). The world load is measured three ways: a return to the world within a run (the bake is in
// memory); the first world load of a run of the shipped game (its start-up check of every content
// file, the start scene, then the world) whose data folder holds the bake from an earlier run; and
// the first ever (nothing stored: the bake itself). Each save benchmark reports the file writes
// per full save.
#include "app/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/ItemDataSave.h"
#include "game/core/PetSave.h"
#include "game/save/SaveProperties.h"
#include "game/save/SaveRegistration.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/save/SaveStore.h"
#include "tests/support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

std::filesystem::path BenchFolder(const char* name) {
    return std::filesystem::temp_directory_path() / ("bw-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
}

void ReportWrites(benchmark::State& state, const platform::SaveStore& store, std::size_t before) {
    state.counters["writes_per_save"] =
        static_cast<double>(store.WriteCount() - before) / static_cast<double>(state.iterations());
}

// The shipped game past its privacy gate, standing in the world, on a data folder of its own
// (kept when keepFolder is set, so a later game finds what this one stored).
class RunningGame {
public:
    explicit RunningGame(bool keepFolder = false)
        : _folder(BenchFolder("save")),
          _keepFolder(keepFolder),
          _harness(std::make_unique<testing_support::Harness>(
              testing_support::WithGame({.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder}))) {
        [[maybe_unused]] const platform::Status accepted =
            _harness->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
        Runtime().Scenes().LoadScene("start", engine::LoadMode::Single);
        // Through the fade into the world, timing the frame in which the world arrives.
        for (int i = 0; i < 120; ++i) {
            const bool inWorld = InWorld();
            const auto start = std::chrono::steady_clock::now();
            _harness->Frames(1, FRAME_SECONDS);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!inWorld && InWorld()) _worldArrivalSeconds = took.count();
        }
    }
    ~RunningGame() {
        _harness.reset();
        std::error_code ignored;
        if (!_keepFolder) std::filesystem::remove_all(_folder, ignored);
    }

    void Frames(int count) { _harness->Frames(count, FRAME_SECONDS); }
    bool InWorld() { return Runtime().Scenes().ActiveScene().Name() == "world"; }
    // The frame in which the start scene gave way to the world (0 when it never did).
    double WorldArrivalSeconds() const { return _worldArrivalSeconds; }
    engine::Runtime& Runtime() { return _harness->Rt(); }
    platform::SaveStore& Saves() { return _harness->Services().Saves(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }

private:
    std::filesystem::path _folder;
    bool _keepFolder = false;
    double _worldArrivalSeconds = 0.0;
    std::unique_ptr<testing_support::Harness> _harness;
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

// The shipped game as a player starts it, headless on a data folder of its own: the start-up check
// of every content file, then the start scene, with the privacy consent given. Times the frame in
// which the world arrives.
double WorldArrivalOfAShippedRun(const std::filesystem::path& folder) {
    app::AppOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = folder.string();
    options.contentDir = testing_support::ShippedContentRoot();
    app::Application game(std::move(options));
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);  // one run's start-up news, many times over
    [[maybe_unused]] const platform::Status accepted =
        game.Platform().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
    if (game.Run() != 0) return 0.0;
    const auto inWorld = [&] { return game.Runtime().Scenes().ActiveScene().Name() == "world"; };
    for (int i = 0; i < 120 && !inWorld(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (inWorld()) return took.count();
    }
    return 0.0;
}

// A new run of the game each iteration, timed over the frame in which the world arrives.
void FirstWorldLoadOfARun(benchmark::State& state, bool stored) {
    const std::filesystem::path folder = BenchFolder("run");
    WorldArrivalOfAShippedRun(folder);  // leaves the world's bake in the data folder
    for (auto _ : state) {
        if (!stored) std::filesystem::remove_all(folder / "navigation");
        const double seconds = WorldArrivalOfAShippedRun(folder);
        if (seconds <= 0.0) state.SkipWithError("the game did not reach the world");
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}
void FirstWorldLoadWithTheBakeStored(benchmark::State& state) { FirstWorldLoadOfARun(state, true); }
void FirstWorldLoadEver(benchmark::State& state) { FirstWorldLoadOfARun(state, false); }
BENCHMARK(FirstWorldLoadWithTheBakeStored)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWorldLoadEver)->UseManualTime()->Unit(benchmark::kMillisecond);

void FullSaveInTheWorld(benchmark::State& state) {
    RunningGame game;
    game::LoadingManager* saves = game.Hub().LoadingManager();
    if (!game.InWorld() || !saves) state.SkipWithError("the game did not reach the world");
    const std::size_t before = game.Saves().WriteCount();
    for (auto _ : state) saves->SaveAllData(true);
    ReportWrites(state, game.Saves(), before);
}
BENCHMARK(FullSaveInTheWorld)->Unit(benchmark::kMicrosecond);

// The records of a grown game: a pet record of fifty pets with running tricks, an item record of
// two hundred items, and six small records standing for the rest.
struct PetRecords {
    std::vector<game::PetSave> pets;
};
struct ItemRecords {
    std::vector<game::ItemDataSave> items;
};
struct SmallRecord {
    game::TransformSave pose;
    int count = 0;
    std::string title = "a small record";
};

// A serializer made of a table alone, as the game's own are.
template <class T, std::size_t N>
class TableSerializer final : public game::save::PropertySerializer<T> {
public:
    explicit TableSerializer(const std::array<game::save::Property<T>, N>& properties)
        : game::save::PropertySerializer<T>(properties) {}
};

constexpr std::array<game::save::Property<PetRecords>, 1> PET_RECORDS{{game::save::Field<&PetRecords::pets>("SavPets")}};
constexpr std::array<game::save::Property<ItemRecords>, 1> ITEM_RECORDS{{game::save::Field<&ItemRecords::items>("SavItems")}};
constexpr std::array<game::save::Property<SmallRecord>, 3> SMALL_RECORD{{
    game::save::Field<&SmallRecord::pose>("SavPose"),
    game::save::Field<&SmallRecord::count>("SavCount"),
    game::save::Field<&SmallRecord::title>("SavTitle"),
}};
const TableSerializer<PetRecords, 1> PET_RECORDS_SERIALIZER(PET_RECORDS);
const TableSerializer<ItemRecords, 1> ITEM_RECORDS_SERIALIZER(ITEM_RECORDS);
const TableSerializer<SmallRecord, 3> SMALL_RECORD_SERIALIZER(SMALL_RECORD);

constexpr int PETS = 50;
constexpr int ITEMS = 200;
constexpr int SMALL_RECORDS = 6;

class GrownGame {
public:
    GrownGame() : _folder(BenchFolder("grown")), _store(_folder / platform::SaveStore::FILE_NAME) {
        std::filesystem::create_directories(_folder);
        game::RegisterSave();  // the pet and item saves inside the records
        platform::SaveSerializerRegistry::Register(PET_RECORDS_SERIALIZER);
        platform::SaveSerializerRegistry::Register(ITEM_RECORDS_SERIALIZER);
        platform::SaveSerializerRegistry::Register(SMALL_RECORD_SERIALIZER);
        for (int i = 0; i < PETS; ++i) {
            game::PetSave pet;
            pet.ItemGuid = "pet-" + std::to_string(i);
            pet.PetName = "Rex";
            pet.TransformSave = {{1.5f * i, 0.0f, -2.25f}, engine::Quaternion::Identity()};
            pet.Experience = 120.5f;
            pet.Energy = 80.0f;
            pet.Food = 65.0f;
            pet.CountdownSaves = {{"sit", 12.0f}, {"roll", 3.5f}};
            _pets.pets.push_back(pet);
        }
        for (int i = 0; i < ITEMS; ++i) {
            game::ItemDataSave item;
            item.ItemGuid = "item-" + std::to_string(i % 25);
            item.TransformSave = {{0.5f * i, 0.0f, 3.0f}, engine::Quaternion::Identity()};
            item.CurrentAmount = i % 3 == 0 ? 4 : -1;
            _items.items.push_back(item);
        }
    }
    ~GrownGame() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Every record, each through `save` (a single save, or staging).
    template <class SaveOne>
    void SaveAll(SaveOne&& save) {
        save("SavPetController", _pets);
        save("SavItemController", _items);
        for (int i = 0; i < SMALL_RECORDS; ++i) save(SMALL_KEYS[i], _small);
    }
    platform::SaveStore& Store() { return _store; }

private:
    static constexpr std::array<const char*, SMALL_RECORDS> SMALL_KEYS{
        "SavPlayer", "SavInventoryController", "SavPlayerHouse", "SavQuestManager", "SavNpcController",
        "SavGameManager"};

    std::filesystem::path _folder;
    platform::SaveStore _store;
    PetRecords _pets;
    ItemRecords _items;
    SmallRecord _small;
};

void GrownGameSavedRecordByRecord(benchmark::State& state) {
    GrownGame game;
    platform::SaveStore& store = game.Store();
    const std::size_t before = store.WriteCount();
    for (auto _ : state) {
        game.SaveAll([&store](const char* key, const auto& record) { benchmark::DoNotOptimize(store.Save(key, record)); });
    }
    ReportWrites(state, store, before);
}
BENCHMARK(GrownGameSavedRecordByRecord)->Unit(benchmark::kMillisecond);

void GrownGameFullSave(benchmark::State& state) {
    GrownGame game;
    platform::SaveStore& store = game.Store();
    const std::size_t before = store.WriteCount();
    for (auto _ : state) {
        game.SaveAll([&store](const char* key, const auto& record) { benchmark::DoNotOptimize(store.Stage(key, record)); });
        benchmark::DoNotOptimize(store.Commit());
    }
    ReportWrites(state, store, before);
}
BENCHMARK(GrownGameFullSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
