// The physics side of the wander scene: N animals walking at 2 m/s over
// a 100 x 100 floor among 20 obstacles, each a capsule (radius 0.25, height 1) that meets the floor
// and obstacles but not other animals, carrying a trigger sphere of radius 1.5 that reports other
// animals only. One iteration is one fixed step of 1/60 s: moving every animal, then Step.
// Navigation is left out: animals walk straight and turn at obstacles, walls and random times.
// A second scene runs through the scene objects: 500 box colliders, each three levels below a
// root (50 roots, 2 middles each, 5 boxes under each middle), queried by 200 ray casts a frame
// with nothing moved, or with one root moved before the casts.

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/Harness.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace engine;
using namespace engine::physics;

constexpr float DT = 1.0f / 60.0f;
constexpr float SPEED = 2.0f;
constexpr float EDGE = 48.0f;
constexpr int LAYER_GROUND = 0;
constexpr int LAYER_ANIMAL = 8;
constexpr int LAYER_SENSE = 9;
constexpr int WARM_UP_STEPS = 60;

enum class Drive {
    Kinematic,  // moved by its navigation agent: MovePose every step
    Dynamic,    // a rigid body with gravity whose horizontal velocity is set every step
};

struct Obstacle {
    float x, z, halfX, halfZ;
    bool Contains(float px, float pz, float margin) const {
        return std::fabs(px - x) < halfX + margin && std::fabs(pz - z) < halfZ + margin;
    }
};

struct Animal {
    BodyId body;
    BodyId sense;
    Vector3 position;
    Vector3 heading;
    float turnIn = 0.0f;
};

class WanderScene {
public:
    WanderScene(int count, Drive drive, bool senses) : _drive(drive), _rng(20240611u) {
        _world.SetLayerCollision(LAYER_ANIMAL, LAYER_ANIMAL, false);
        for (int layer = 0; layer < LAYER_COUNT; ++layer) {
            _world.SetLayerCollision(LAYER_SENSE, layer, layer == LAYER_ANIMAL);
        }
        BuildGround();
        for (int i = 0; i < count; ++i) AddAnimal(static_cast<uint32_t>(i + 1), senses);
    }

    // One frame's physics; returns the trigger enters it reported.
    int Step() {
        for (Animal& animal : _animals) Walk(animal);
        _world.Step(DT);
        int enters = 0;
        for (const PhysicsEvent& e : _world.Events()) enters += e.type == PhysicsEventType::TriggerEnter;
        return enters;
    }

    size_t Bodies() const { return _world.BodyCount(); }

private:
    void BuildGround() {
        BodyDef floor;
        floor.shape = BoxShape{{}, {100, 1, 100}};
        floor.position = {0, -0.5f, 0};
        floor.layer = LAYER_GROUND;
        _world.CreateBody(floor);
        for (int i = 0; i < 20; ++i) {
            const int col = i % 5;
            const int row = i / 5;
            const float x = -40.0f + 20.0f * col + 1.5f * float((7 * i) % 5 - 2);
            const float z = -36.0f + 24.0f * row + 1.5f * float((3 * i) % 5 - 2);
            const float sizeX = 2.0f + 1.5f * float(i % 3);
            const float sizeZ = 2.0f + float((i + 1) % 4);
            BodyDef box;
            box.shape = BoxShape{{}, {sizeX, 2, sizeZ}};
            box.position = {x, 1, z};
            _world.CreateBody(box);
            _obstacles.push_back({x, z, 0.5f * sizeX, 0.5f * sizeZ});
        }
    }

    bool Blocked(float x, float z) const {
        if (std::fabs(x) > EDGE || std::fabs(z) > EDGE) return true;
        for (const Obstacle& o : _obstacles) {
            if (o.Contains(x, z, 0.3f)) return true;
        }
        return false;
    }

    Vector3 RandomHeading() {
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
        const float a = angle(_rng);
        return {std::sin(a), 0, std::cos(a)};
    }

    void AddAnimal(uint32_t group, bool senses) {
        std::uniform_real_distribution<float> coord(-EDGE, EDGE);
        Animal animal;
        do {
            animal.position = {coord(_rng), 0.5f, coord(_rng)};
        } while (Blocked(animal.position.x, animal.position.z));
        animal.heading = RandomHeading();
        animal.turnIn = std::uniform_real_distribution<float>(1.0f, 6.0f)(_rng);

        BodyDef body;
        body.shape = CapsuleShape{{}, 0.25f, 1.0f, Axis::Y};
        body.type = _drive == Drive::Kinematic ? BodyType::Kinematic : BodyType::Dynamic;
        body.position = animal.position;
        body.layer = LAYER_ANIMAL;
        body.group = group;
        body.mass = 10.0f;
        body.friction = 0.0f;  // slides upright on its round bottom, as a character would
        body.userValue = group;
        animal.body = _world.CreateBody(body);
        if (senses) {
            BodyDef sense;
            sense.shape = SphereShape{{}, 1.5f};
            sense.type = BodyType::Kinematic;
            sense.isTrigger = true;
            sense.position = animal.position;
            sense.layer = LAYER_SENSE;
            sense.group = group;
            sense.userValue = group;
            animal.sense = _world.CreateBody(sense);
        }
        _animals.push_back(animal);
    }

    void Walk(Animal& animal) {
        animal.turnIn -= DT;
        if (_drive == Drive::Dynamic) animal.position = _world.Position(animal.body);
        Vector3 next = animal.position + animal.heading * (SPEED * DT);
        if (animal.turnIn <= 0.0f || Blocked(next.x, next.z)) {
            animal.heading = RandomHeading();
            animal.turnIn = std::uniform_real_distribution<float>(1.0f, 6.0f)(_rng);
            next = animal.position;
        }
        const Quaternion facing = Quaternion::LookRotation(animal.heading);
        if (_drive == Drive::Kinematic) {
            animal.position = next;
            _world.MovePose(animal.body, next, facing);
        } else {
            const Vector3 v = _world.LinearVelocity(animal.body);
            _world.SetLinearVelocity(animal.body, {animal.heading.x * SPEED, v.y, animal.heading.z * SPEED});
            _world.SetAngularVelocity(animal.body, Vector3::Zero());
        }
        // The sense sphere rides along, moved by its transform like any child collider.
        if (!animal.sense.IsNull()) _world.SetPose(animal.sense, animal.position, facing);
    }

    PhysicsWorld _world;
    Drive _drive;
    std::mt19937 _rng;
    std::vector<Obstacle> _obstacles;
    std::vector<Animal> _animals;
};

void Run(benchmark::State& state, Drive drive, bool senses) {
    WanderScene scene(static_cast<int>(state.range(0)), drive, senses);
    for (int i = 0; i < WARM_UP_STEPS; ++i) scene.Step();
    int64_t enters = 0;
    for (auto _ : state) enters += scene.Step();
    state.counters["trigger_enters_per_step"] = benchmark::Counter(double(enters), benchmark::Counter::kAvgIterations);
    state.counters["bodies"] = double(scene.Bodies());
}

void BM_WanderKinematic(benchmark::State& state) { Run(state, Drive::Kinematic, true); }
void BM_WanderDynamic(benchmark::State& state) { Run(state, Drive::Dynamic, true); }
// The same scenes without sense spheres: what the triggers themselves cost is the difference.
void BM_WanderKinematicNoTriggers(benchmark::State& state) { Run(state, Drive::Kinematic, false); }
void BM_WanderDynamicNoTriggers(benchmark::State& state) { Run(state, Drive::Dynamic, false); }

BENCHMARK(BM_WanderKinematic)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WanderDynamic)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WanderKinematicNoTriggers)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WanderDynamicNoTriggers)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr int HIERARCHY_ROOTS = 50;
constexpr int MIDDLES_PER_ROOT = 2;
constexpr int BOXES_PER_MIDDLE = 5;
constexpr int RAYS_PER_FRAME = 200;

std::vector<Transform*> BuildRacks(Runtime& runtime) {
    std::vector<Transform*> roots;
    for (int r = 0; r < HIERARCHY_ROOTS; ++r) {
        Transform& root = runtime.CreateObject("Rack").GetTransform();
        root.SetPosition({static_cast<float>(r % 10) * 4.0f - 20.0f, 0, static_cast<float>(r / 10) * 4.0f - 10.0f});
        roots.push_back(&root);
        for (int m = 0; m < MIDDLES_PER_ROOT; ++m) {
            Transform& middle = runtime.CreateObject("Shelf").GetTransform();
            middle.SetParent(&root, false);
            middle.SetLocalPosition({0, static_cast<float>(m), 0});
            for (int b = 0; b < BOXES_PER_MIDDLE; ++b) {
                GameObject& box = runtime.CreateObject("Box");
                box.GetTransform().SetParent(&middle, false);
                box.GetTransform().SetLocalPosition({static_cast<float>(b) * 0.6f - 1.2f, 0.5f, 0});
                box.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
            }
        }
    }
    return roots;
}

// One frame of queries: RAYS_PER_FRAME casts down across the racks, moving one root first when
// moveARoot is set. Reports the hits per frame as a sanity figure.
void RaycastsUnderHierarchies(benchmark::State& state, bool moveARoot) {
    testing_support::Harness harness({.contentRoot = BW_SOURCE_DIR "/content"});
    Runtime& runtime = harness.Rt();
    const std::vector<Transform*> roots = BuildRacks(runtime);
    for (int i = 0; i < 120; ++i) runtime.Tick(DT);  // two seconds of a world at rest
    int frame = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        if (moveARoot) {
            Transform& root = *roots[static_cast<size_t>(frame % HIERARCHY_ROOTS)];
            root.SetPosition(root.Position() + Vector3{0, 0, (frame / HIERARCHY_ROOTS) % 2 ? -0.01f : 0.01f});
        }
        for (int i = 0; i < RAYS_PER_FRAME; ++i) {
            const float x = static_cast<float>(i % 40) - 20.0f;
            const float z = static_cast<float>(i / 40) * 4.0f - 10.0f;
            hits += Physics::Raycast({x, 10, z}, Vector3::Down()).has_value();
        }
        ++frame;
    }
    state.counters["hits_per_frame"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = double(HIERARCHY_ROOTS * MIDDLES_PER_ROOT * BOXES_PER_MIDDLE);
}

void BM_RaycastsUnderHierarchiesStill(benchmark::State& state) { RaycastsUnderHierarchies(state, false); }
void BM_RaycastsUnderHierarchiesOneMoved(benchmark::State& state) { RaycastsUnderHierarchies(state, true); }

BENCHMARK(BM_RaycastsUnderHierarchiesStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastsUnderHierarchiesOneMoved)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
