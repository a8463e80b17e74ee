// The wander scene on the engine alone: N animals (10, 100, 1000, 5000) walking by navigation
// agents between random reachable goals over a 100 x 100 floor among 20 boxes, each animal a
// kinematic character capsule under gravity (standing on the floor and kept out of the obstacles,
// passing through other animals) with a trigger sphere sensing the other animals. Prints, for each N, the median of three runs of: the bake time,
// the mean and 95th-percentile frame time over 600 frames (after 60 of warm-up, one fixed step of
// 1/60 s and one update a frame), the mean frame time per animal, the trigger enters in those
// frames, the time to tear the scene down (every object destroyed at once), and the peak
// resident memory of the run's whole process. Each run is a child process of its own, left on
// whatever cores the caller allows. Asserts nothing. `bench_wander N` runs that N alone.
//
// The floor is the same at every N, so 5000 animals stand five times as densely as 1000 and each
// one's sensing sphere meets five times as many others. A last case runs 5000 on the scene spread
// sqrt(5) times wider (see WanderScene.h), at the density of 1000, to tell the runtime's own
// growth from the scene's. `bench_wander N SPREAD` runs N on a scene spread that much.

#include "bench/WanderScene.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Harness.h"
#include "platform/log/Log.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float SPEED = 2.0f;
constexpr float DECAY_PER_SECOND = 0.001f;
constexpr int WARM_UP_FRAMES = 60;
constexpr int MEASURED_FRAMES = 600;
constexpr int RUNS = 3;
constexpr std::array<int, 4> COUNTS = {10, 100, 1000, 5000};
constexpr int SPREAD_COUNT = 5000;
const float SPREAD = std::sqrt(5.0f);  // 5000 animals at the density of 1000

struct Case {
    int count = 0;
    float spread = 1.0f;
};

struct Figures {
    double bakeMs = 0;
    double meanMs = 0;
    double p95Ms = 0;
    double triggerEnters = 0;
    double teardownMs = 0;
    double peakMb = 0;
};

// One animal's needs and its wandering: a new random reachable goal on arrival, or once the walk
// has taken 1.5 times as long as the path should.
class Wanderer : public Component {
public:
    explicit Wanderer(uint64_t seed) : _random(seed) {
        _energy = 0.5f + 0.5f * _random.Value();
        _food = 0.5f + 0.5f * _random.Value();
    }

    // A reachable point off the obstacles' tops, from this animal's own random source.
    Vector3 RandomPoint() {
        for (;;) {
            const auto point = NavMesh::RandomReachablePoint(Vector3::Zero(), _random);
            if (point && point->y <= 0.5f) return *point;
        }
    }

    void Start() override {
        _agent = GetComponent<NavMeshAgent>();
        NewGoal();
    }

    void Update() override {
        const float dt = Runtime::Get().GetTime().DeltaTime();
        _energy = std::max(0.0f, _energy - DECAY_PER_SECOND * dt);
        _food = std::max(0.0f, _food - DECAY_PER_SECOND * dt);
        _sinceGoal += dt;
        if (_giveUpAfter < 0.0f && !_agent->PathPending()) {
            _giveUpAfter = 1.5f * _agent->RemainingDistance() / SPEED + 2.0f;
        }
        const Vector3 at = GetTransform().Position();
        const Vector3 goal = _agent->Destination();
        const bool arrived = !_agent->PathPending() && std::hypot(at.x - goal.x, at.z - goal.z) <= 0.1f;
        if (arrived || (_giveUpAfter >= 0.0f && _sinceGoal > _giveUpAfter)) NewGoal();
    }

private:
    void NewGoal() {
        _agent->SetDestination(RandomPoint());
        _sinceGoal = 0.0f;
        _giveUpAfter = -1.0f;
    }

    Random _random;
    NavMeshAgent* _agent = nullptr;
    float _energy = 1.0f;
    float _food = 1.0f;
    float _sinceGoal = 0.0f;
    float _giveUpAfter = -1.0f;
};

GameObject& AddBox(Runtime& runtime, Transform& parent, Vector3 center, Vector3 size) {
    GameObject& box = runtime.CreateObject("Box");
    box.GetTransform().SetParent(&parent);
    box.GetTransform().SetPosition(center);
    box.SetLayer(Layers::NameToLayer("Ground"));
    box.AddComponent<BoxCollider>().SetSize(size);
    return box;
}

// The floor and the 20 obstacles under one surface; returns the bake time in milliseconds.
double BuildWorld(Runtime& runtime, GameObject& world, float spread) {
    Transform& root = world.GetTransform();
    for (const wander::Box& box : wander::WorldBoxes(spread)) AddBox(runtime, root, box.center, box.size);
    auto& surface = world.AddComponent<NavMeshSurface>();
    surface.SetTypeValues(wander::AgentSettings(NavAgentTypeSettings{}));
    surface.SetLayers(LayerMask::GetMask("Ground"));
    surface.BuildNavMesh();
    return runtime.Service<NavigationService>()->World().LastBakeMilliseconds();
}

void AddAnimal(Runtime& runtime, int index) {
    GameObject& animal = runtime.CreateObject("Animal");
    animal.SetLayer(Layers::NameToLayer("Pet"));
    auto wanderer = std::make_unique<Wanderer>(1000 + static_cast<uint64_t>(index));
    animal.GetTransform().SetPosition(wanderer->RandomPoint());
    animal.AddComponent<NavMeshAgent>().SetSpeed(SPEED);
    auto& body = animal.AddComponent<CapsuleCollider>();
    body.SetRadius(0.25f);
    body.SetHeight(1.0f);
    body.SetCenter({0, 0.5f, 0});
    // The agent carries it; as a character it falls onto the floor and is kept out of the boxes.
    auto& rigidbody = animal.AddComponent<Rigidbody>();
    rigidbody.SetIsKinematic(true);
    rigidbody.SetIsCharacter(true);
    animal.AddComponent(std::move(wanderer));

    GameObject& sense = runtime.CreateObject("Sense");
    sense.GetTransform().SetParent(&animal.GetTransform(), false);
    sense.SetLayer(Layers::NameToLayer("Trigger"));
    auto& sphere = sense.AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(1.5f);
    sphere.SetCenter({0, 0.5f, 0});
}

// Animals pass through each other; their sensing spheres see animals and nothing else.
void SetLayerMatrix() {
    const int pet = Layers::NameToLayer("Pet");
    const int trigger = Layers::NameToLayer("Trigger");
    Physics::IgnoreLayerCollision(pet, pet);
    for (int layer = 0; layer < physics::LAYER_COUNT; ++layer) Physics::IgnoreLayerCollision(trigger, layer, layer != pet);
}

int TriggerEnters(const Runtime& runtime) {
    int enters = 0;
    for (const auto& e : runtime.Service<PhysicsService>()->World().Events()) {
        enters += e.type == physics::PhysicsEventType::TriggerEnter;
    }
    return enters;
}

Figures RunScene(Case scene) {
    testing_support::Harness harness({.contentRoot = testing_support::ShippedContentRoot()});
    Runtime& runtime = harness.Rt();
    runtime.GetTime().SetFixedDeltaTime(FRAME);
    SetLayerMatrix();
    Figures figures;
    figures.bakeMs = BuildWorld(runtime, runtime.CreateObject("World"), scene.spread);
    for (int i = 0; i < scene.count; ++i) AddAnimal(runtime, i);

    for (int i = 0; i < WARM_UP_FRAMES; ++i) runtime.Tick(FRAME);
    std::vector<double> frameMs;
    frameMs.reserve(MEASURED_FRAMES);
    long enters = 0;
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runtime.Tick(FRAME);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        enters += TriggerEnters(runtime);
    }
    double sum = 0;
    for (const double ms : frameMs) sum += ms;
    figures.meanMs = sum / static_cast<double>(frameMs.size());
    std::sort(frameMs.begin(), frameMs.end());
    figures.p95Ms = frameMs[static_cast<size_t>(0.95 * static_cast<double>(frameMs.size() - 1))];
    figures.triggerEnters = static_cast<double>(enters);

    // What a scene change does to the old scene (every object disabled and destroyed, then
    // deleted), without the frame it happens in.
    const auto teardown = std::chrono::steady_clock::now();
    runtime.Scenes().Clear();
    figures.teardownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - teardown).count();
    return figures;
}

// One run in a child process of its own, so the peak memory is that of its whole process alone.
// It keeps the caller's core affinity (run under taskset to pin it).
bool RunIsolated(Case scene, Figures& figures) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        const Figures measured = RunScene(scene);
        const bool written = write(channel[1], &measured, sizeof(measured)) == static_cast<ssize_t>(sizeof(measured));
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    const bool received = read(channel[0], &figures, sizeof(figures)) == static_cast<ssize_t>(sizeof(figures));
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::array<double, RUNS> values) {
    std::sort(values.begin(), values.end());
    return values[RUNS / 2];
}

Figures MedianOf(const std::array<Figures, RUNS>& runs) {
    const auto of = [&](double Figures::*figure) {
        std::array<double, RUNS> values{};
        for (int i = 0; i < RUNS; ++i) values[static_cast<size_t>(i)] = runs[static_cast<size_t>(i)].*figure;
        return Median(values);
    };
    return {of(&Figures::bakeMs),        of(&Figures::meanMs),     of(&Figures::p95Ms),
            of(&Figures::triggerEnters), of(&Figures::teardownMs), of(&Figures::peakMb)};
}

void Print(const char* label, int count, const Figures& f) {
    const double perAnimalUs = 1000.0 * f.meanMs / static_cast<double>(count);
    std::printf("%-8s %6d %10.1f %10.3f %10.3f %12.2f %10.0f %12.2f %12.1f\n", label, count, f.bakeMs, f.meanMs,
                f.p95Ms, perAnimalUs, f.triggerEnters, f.teardownMs, f.peakMb);
}

bool RunCase(Case scene) {
    std::array<Figures, RUNS> runs{};
    for (int run = 0; run < RUNS; ++run) {
        if (!RunIsolated(scene, runs[static_cast<size_t>(run)])) {
            std::printf("run %d of N = %d failed\n", run + 1, scene.count);
            return false;
        }
        Print("  run", scene.count, runs[static_cast<size_t>(run)]);
    }
    Print("median", scene.count, MedianOf(runs));
    return true;
}

}  // namespace

// With a count on the command line, only that N is run (to profile one size), on the scene itself
// or spread as wide as the second argument says.
int main(int argc, char** argv) {
    std::vector<Case> cases;
    if (argc > 1) {
        cases.push_back({std::max(1, std::atoi(argv[1])), argc > 2 ? std::max(1.0f, std::strtof(argv[2], nullptr)) : 1.0f});
    } else {
        for (const int count : COUNTS) cases.push_back({count, 1.0f});
        cases.push_back({SPREAD_COUNT, SPREAD});
    }
    std::printf("wander: %d warm-up + %d measured frames of %.4f s, median of %d runs\n", WARM_UP_FRAMES,
                MEASURED_FRAMES, static_cast<double>(FRAME), RUNS);
    std::printf("%-8s %6s %10s %10s %10s %12s %10s %12s %12s\n", "", "N", "bake ms", "mean ms", "p95 ms",
                "us/animal", "enters", "teardown ms", "peak RSS MB");
    for (const Case& scene : cases) {
        if (scene.spread != 1.0f) {
            std::printf("on the scene spread %.2f times wider (the density of N = %.0f):\n", static_cast<double>(scene.spread),
                        static_cast<double>(scene.count) / static_cast<double>(scene.spread * scene.spread));
        }
        if (!RunCase(scene)) return 1;
    }
    return 0;
}
