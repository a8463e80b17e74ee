// 1000 pets, each running its own copy of a typical pet tree of about 40 nodes: a selector over
// needs (eat, sleep, play, a trick on an event) guarded by conditional aborts, and a wander branch
// with a navigation task stub, waits, a cooldown and a random choice. Each frame the code writes
// four needs by name, as the pets do, and now and then flips a need or sends an event. Reports the
// frame time and the heap allocations per frame once warmed up (counted by a replaced operator new).
// Asserts nothing.

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/Harness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <unistd.h>

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// GCC takes the malloc below and the free in delete for a mismatched pair; they are the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Stands in for a navigation task: "walks" to its target for `steps` ticks, then arrives.
class BenchWalk : public Action {
public:
    static void Describe(TypeBuilder<BenchWalk>& t) {
        t.Field("target", &BenchWalk::_target).Field("steps", &BenchWalk::_steps);
    }
    void OnStart() override { _left = _steps.Value(); }
    TaskStatus OnUpdate() override {
        _position = _position + (_target.Value() - _position) * 0.1f;
        return --_left <= 0 ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    SharedVector3 _target;
    SharedInt _steps{30};
    int _left = 0;
    Vector3 _position;
};


constexpr int PETS = 1000;
constexpr float FRAME = 1.0f / 60.0f;

const char* const PET_TREE = R"({"format": 1, "type": "BehaviorTreeAsset",
  "variables": [
    {"name": "Hungry", "type": "SharedBool"}, {"name": "Tired", "type": "SharedBool"},
    {"name": "Playful", "type": "SharedBool"}, {"name": "Speed", "type": "SharedFloat"},
    {"name": "Tiredness", "type": "SharedFloat"}, {"name": "Hunger", "type": "SharedFloat"},
    {"name": "TotalEnergy", "type": "SharedFloat"}, {"name": "Bowl", "type": "SharedVector3", "value": [3, 0, 3]},
    {"name": "Bed", "type": "SharedVector3", "value": [-3, 0, 2]}, {"name": "Ball", "type": "SharedGameObject"},
    {"name": "WaitState", "type": "SharedString"}, {"name": "State", "type": "SharedInt"},
    {"name": "Done", "type": "SharedCallback"}, {"name": "Home", "type": "SharedVector3"}
  ],
  "root": {"type": "Selector", "name": "Needs", "children": [
    {"type": "Sequence", "name": "Trick", "abort": "lowerPriority", "children": [
      {"type": "HasReceivedEvent", "eventName": "StateAction",
       "storedValue1": {"var": "WaitState"}, "storedValue2": {"var": "State"}, "storedValue3": {"var": "Done"}},
      {"type": "Wait", "waitTime": 1},
      {"type": "SetVariable", "variable": {"var": "State"}, "value": {"type": "SharedInt", "value": 1}}]},
    {"type": "Sequence", "name": "Eat", "abort": "lowerPriority", "children": [
      {"type": "CompareVariable", "variable": {"var": "Hungry"}, "compareTo": {"type": "SharedBool", "value": true}},
      {"type": "BenchWalk", "target": {"var": "Bowl"}, "steps": 40},
      {"type": "Wait", "waitTime": 2},
      {"type": "SetVariable", "variable": {"var": "Hungry"}, "value": {"type": "SharedBool", "value": false}}]},
    {"type": "Sequence", "name": "Sleep", "abort": "both", "children": [
      {"type": "CompareVariable", "variable": {"var": "Tired"}, "compareTo": {"type": "SharedBool", "value": true}},
      {"type": "BenchWalk", "target": {"var": "Bed"}, "steps": 60},
      {"type": "UnpausedWait", "waitTime": 3},
      {"type": "SetVariable", "variable": {"var": "Tired"}, "value": {"type": "SharedBool", "value": false}}]},
    {"type": "Sequence", "name": "Play", "abort": "lowerPriority", "children": [
      {"type": "CompareVariable", "variable": {"var": "Playful"}, "compareTo": {"type": "SharedBool", "value": true}},
      {"type": "Parallel", "children": [
        {"type": "BenchWalk", "target": {"var": "Home"}, "steps": 50},
        {"type": "Repeater", "count": 3, "child": {"type": "Wait", "waitTime": 0.3}}]},
      {"type": "SetVariable", "variable": {"var": "Playful"}, "value": {"type": "SharedBool", "value": false}}]},
    {"type": "Sequence", "name": "Wander", "children": [
      {"type": "Inverter", "child": {"type": "CompareVariable", "variable": {"var": "Tired"},
                                     "compareTo": {"type": "SharedBool", "value": true}}},
      {"type": "Cooldown", "duration": 0.5, "child": {"type": "BenchWalk", "target": {"var": "Home"}, "steps": 45}},
      {"type": "RandomSelector", "children": [
        {"type": "Wait", "randomWait": true, "randomWaitMin": 0.5, "randomWaitMax": 1.5},
        {"type": "Sequence", "children": [
          {"type": "BenchWalk", "target": {"var": "Bowl"}, "steps": 20},
          {"type": "Wait", "waitTime": 0.5}]},
        {"type": "ConditionalEvaluator", "condition": {"type": "Inverter", "child": {"type": "CompareVariable",
           "variable": {"var": "Hungry"}, "compareTo": {"type": "SharedBool", "value": true}}},
         "child": {"type": "Wait", "waitTime": 1}}]},
      {"type": "ReturnSuccess", "child": {"type": "UntilSuccess", "child": {"type": "Wait", "waitTime": 0.25}}}]}
  ]}})";

// The pets' world: a runtime, the tree file in a folder of its own, a thousand pets.
class Pets {
public:
    Pets() : _harness({.contentRoot = BW_SOURCE_DIR "/content"}), _runtime(_harness.Rt()), _assets(Folder()) {
        RegisterType<BenchWalk>("BenchWalk");
        BehaviorTreeAsset* tree = _assets.Load<BehaviorTreeAsset>("trees/pet.json").ValueOr(nullptr);
        for (int i = 0; i < PETS; ++i) {
            auto& component = _runtime.CreateObject("Pet").AddComponent<BehaviorTree>();
            component.SetRestartWhenComplete(true);
            component.SetAsset(tree);
            _trees.push_back(&component);
        }
        _nodes = static_cast<int>(tree->NodeCount());
    }
    ~Pets() { std::filesystem::remove_all(Folder()); }

    // One frame: each pet's needs written by name, a few flips and events, then the runtime's tick.
    void Frame() {
        for (size_t i = 0; i < _trees.size(); ++i) {
            BehaviorTree& tree = *_trees[i];
            const float phase = static_cast<float>((_frame + i) % 600) / 600.0f;
            tree.SetVariableValue("Speed", 1.0f + phase);
            tree.SetVariableValue("Tiredness", phase);
            tree.SetVariableValue("Hunger", 1.0f - phase);
            tree.SetVariableValue("TotalEnergy", phase);
            const size_t slot = (_frame + i * 7) % 900;
            if (slot == 0) tree.SetVariableValue("Hungry", true);
            if (slot == 300) tree.SetVariableValue("Tired", true);
            if (slot == 600) tree.SetVariableValue("Playful", true);
        }
        if (_frame % 120 == 0) _trees[_frame / 120 % _trees.size()]->SendEvent("StateAction", "Sit", 2, TreeCallback());
        _runtime.Tick(FRAME);
        ++_frame;
    }
    int Nodes() const { return _nodes; }

private:
    static std::string Folder() {
        const auto folder = std::filesystem::temp_directory_path() / ("bw-bench-bt-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "trees");
        std::ofstream(folder / "trees/pet.json") << PET_TREE;
        return folder.string();
    }

    testing_support::Harness _harness;
    Runtime& _runtime;
    AssetDatabase _assets;
    std::vector<BehaviorTree*> _trees;
    size_t _frame = 0;
    int _nodes = 0;
};

void FrameWithPetTrees(benchmark::State& state) {
    Pets pets;
    for (int i = 0; i < 600; ++i) pets.Frame();  // warm-up: every branch has run
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        pets.Frame();
        ++frames;
    }
    state.counters["nodes_per_tree"] = pets.Nodes();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(FrameWithPetTrees)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same runtime and objects with no trees: the frame's cost without them.
void FrameWithoutTrees(benchmark::State& state) {
    testing_support::Harness harness({.contentRoot = BW_SOURCE_DIR "/content"});
    Runtime& runtime = harness.Rt();
    for (int i = 0; i < PETS; ++i) runtime.CreateObject("Pet");
    for (int i = 0; i < 60; ++i) runtime.Tick(FRAME);
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        runtime.Tick(FRAME);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(FrameWithoutTrees)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
