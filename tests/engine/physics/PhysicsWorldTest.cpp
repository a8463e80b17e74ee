/*
 * Drives a physics world through its public calls and checks the events, poses and query results
 * that come back. Most tests build body definitions with the small helpers, create the bodies,
 * step the world and then read what happened. The event list covers the latest step only, so tests
 * that span many steps add up counts inside their loops. Moving, disabling or destroying a body
 * shows up in the events of the following step, while ray casts and overlap queries see the
 * current state without one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/Geometry.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

// Sixty steps make one second, which is how the loop counts below are chosen: 30 steps are half a
// second, in which a body falls about 1.27 m from rest, and a move of 0.05 a step is 3 m/s.
constexpr float DT = 1.0f / 60.0f;

// Keeps the warnings our tests provoke on purpose out of the test output, and counts them.
class QuietLog {
public:
    // The sink captures this, so the object has to stay in place until its destructor has taken
    // the sink out again. Each line is copied into a string because a string_view does not own its
    // characters.
    QuietLog() {
        _previous = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) {
            _lines.emplace_back(line);
        });
    }
    // Puts back the sink that was there before, so that later tests log as usual and no call
    // reaches an object that is gone.
    ~QuietLog() { platform::Log::SetSink(std::move(_previous)); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    platform::Log::Sink _previous;
    std::vector<std::string> _lines;
};

// Takes full edge lengths, whereas MakeBox and OverlapBox take half extents: a size of {2, 2, 2}
// here matches {1, 1, 1} there. The empty first field leaves the box centred on the body's
// position.
BodyDef Box(Vector3 position, Vector3 size, BodyType type = BodyType::Static) {
    BodyDef def;
    def.shape = BoxShape{{}, size};
    def.position = position;
    def.type = type;
    return def;
}

BodyDef Sphere(Vector3 position, float radius, BodyType type = BodyType::Static) {
    BodyDef def;
    def.shape = SphereShape{{}, radius};
    def.position = position;
    def.type = type;
    return def;
}

// The height includes both caps. With radius 0.25 and height 1 the straight core is 0.5 long, and
// the capsule reaches 0.5 above and below its position.
BodyDef Capsule(Vector3 position, float radius, float height, BodyType type = BodyType::Static) {
    BodyDef def;
    def.shape = CapsuleShape{{}, radius, height, Axis::Y};
    def.position = position;
    def.type = type;
    return def;
}

// Works on its own copy and returns it, so it can wrap the result of the helpers above without
// changing a definition kept by the caller.
BodyDef Trigger(BodyDef def) {
    def.isTrigger = true;
    return def;
}

// Accepts the two ids in either order, because their order in an event depends on which is the
// trigger and which id is lower. It sees the latest step only, so a loop must call it after each
// Step or it misses events.
int Count(const PhysicsWorld& world, PhysicsEventType type, BodyId a, BodyId b) {
    int n = 0;
    for (const PhysicsEvent& e : world.Events()) {
        if (e.type == type && ((e.a == a && e.b == b) || (e.a == b && e.b == a))) ++n;
    }
    return n;
}

int Count(const PhysicsWorld& world, PhysicsEventType type) {
    return static_cast<int>(std::count_if(world.Events().begin(), world.Events().end(),
                                          [type](const PhysicsEvent& e) { return e.type == type; }));
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Without gravity, velocities and positions change only through what the test itself does.
PhysicsWorld NoGravityWorld() { return PhysicsWorld(WorldDef{Vector3::Zero()}); }

}  // namespace

// --- triggers -----------------------------------------------------------------------------------

TEST(PhysicsTriggers, KinematicBodyMovedThroughATriggerEntersOnceAndExitsOnce) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 1, 0}, 1.5f)));
    const BodyId mover = world.CreateBody(Capsule({-5, 1, 0}, 0.25f, 1.0f, BodyType::Kinematic));

    // Events are counted over the whole walk, not just noted, so that an enter repeated while the
    // capsule is inside would show as a count above one.
    int enters = 0, exits = 0;
    int enterStep = -1, exitStep = -1;
    for (int i = 0; i <= 100; ++i) {
        world.MovePose(mover, {-5.0f + 0.1f * i, 1, 0}, Quaternion::Identity());
        world.Step(DT);
        if (Count(world, PhysicsEventType::TriggerEnter, trigger, mover)) {
            ++enters;
            enterStep = i;
        }
        if (Count(world, PhysicsEventType::TriggerExit, trigger, mover)) {
            ++exits;
            exitStep = i;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // The capsule (radius 0.25) touches the 1.5 sphere when its centre is 1.75 away: x = -1.75 at step 33.
    EXPECT_EQ(enterStep, 33);
    // At step 67 the centre is at x = 1.7, still within 1.75, and at step 68 it is at 1.8. The
    // exit belongs to the first step that ends with the shapes apart.
    EXPECT_EQ(exitStep, 68);
}

TEST(PhysicsTriggers, EventNamesTheTriggerFirstWithUserValues) {
    PhysicsWorld world;
    BodyDef t = Trigger(Sphere({0, 0, 0}, 1));
    t.userValue = 11;
    BodyDef o = Sphere({0.5f, 0, 0}, 0.2f, BodyType::Kinematic);
    o.userValue = 22;
    const BodyId other = world.CreateBody(o);  // made first: the lower id
    const BodyId trigger = world.CreateBody(t);
    world.Step(DT);
    ASSERT_EQ(world.Events().size(), 1u);
    const PhysicsEvent& e = world.Events()[0];
    EXPECT_EQ(e.type, PhysicsEventType::TriggerEnter);
    // The trigger comes first although its id is the higher one. The user values follow the same
    // order, so a listener can tell the two roles apart without looking up either body.
    EXPECT_EQ(e.a, trigger);
    EXPECT_EQ(e.b, other);
    EXPECT_EQ(e.userA, 11u);
    EXPECT_EQ(e.userB, 22u);
}

TEST(PhysicsTriggers, BodyMovedBySettingItsPoseIsReported) {
    PhysicsWorld world;
    // A static collider moved by its transform, as a navigation agent or a script moves it.
    const BodyId trigger = world.CreateBody(Trigger(Box({0, 0, 0}, {2, 2, 2})));
    const BodyId mover = world.CreateBody(Sphere({5, 0, 0}, 0.5f));
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u);

    // The box reaches to x = 1 and the sphere adds 0.5, so they touch below 1.5: 1.4 is inside and
    // 1.6, used further down, is outside.
    world.SetPose(mover, {1.4f, 0, 0}, Quaternion::Identity());
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, mover), 1);
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u) << "staying inside reports nothing";

    world.SetPose(mover, {1.6f, 0, 0}, Quaternion::Identity());
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, mover), 1);
}

TEST(PhysicsTriggers, ReportStaticKinematicAndDynamicOthersButNeverItself) {
    PhysicsWorld world(WorldDef{Vector3::Zero()});
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 2, BodyType::Kinematic)));
    const BodyId fixed = world.CreateBody(Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}));
    const BodyId kinematic = world.CreateBody(Sphere({0, 1, 0}, 0.3f, BodyType::Kinematic));
    const BodyId dynamic = world.CreateBody(Capsule({0, 0, 1}, 0.2f, 1, BodyType::Dynamic));
    world.Step(DT);
    // The total matters beside the single counts: it shows that the three solid bodies produce no
    // trigger events among themselves.
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter), 3);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, fixed), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, kinematic), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, dynamic), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, trigger), 0);
}

TEST(PhysicsTriggers, ReportRealShapeOverlapsNotBoundingBoxes) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 1)));
    // Inside the sphere's bounding box, outside the sphere: the corner region.
    const BodyId corner = world.CreateBody(Sphere({0.85f, 0.85f, 0}, 0.15f));
    // A long thin box lying diagonally past the sphere, bounds overlapping, shapes apart.
    BodyDef diagonal = Box({1.2f, 1.2f, 0}, {3, 0.1f, 0.1f});
    // The turn lays the beam across the line from the origin to its centre, so its nearest point
    // is 1.70 - 0.05 = 1.65 from the sphere's centre, beyond the radius of 1. Unturned, its length
    // would run along x.
    diagonal.rotation = Quaternion::Euler(0, 0, -45);
    const BodyId beam = world.CreateBody(diagonal);
    world.Step(DT);
    // The small sphere's centre is 0.85 * 1.414 = 1.20 away, more than the two radii together,
    // 1.15.
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, corner), 0);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, beam), 0);

    // Now the centre distance is 0.99, below 1.15. The beam's near side comes to 0.85 - 0.05 =
    // 0.80, inside the sphere as well.
    world.SetPose(corner, {0.7f, 0.7f, 0}, Quaternion::Identity());
    world.SetPose(beam, {0.6f, 0.6f, 0}, Quaternion::Euler(0, 0, -45));
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, corner), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, beam), 1);
}

TEST(PhysicsTriggers, TwoTriggersMakeOnePairWithTheLowerIdFirst) {
    PhysicsWorld world;
    const BodyId first = world.CreateBody(Trigger(Sphere({0, 0, 0}, 1)));
    const BodyId second = world.CreateBody(Trigger(Box({1.4f, 0, 0}, {1, 1, 1})));
    world.Step(DT);
    // Each of the two is a trigger that holds the other, yet the pair gives one event, not one
    // from each side. With no solid body to put second, the order falls back to the ids.
    ASSERT_EQ(world.Events().size(), 1u);
    EXPECT_EQ(world.Events()[0].a, first);
    EXPECT_EQ(world.Events()[0].b, second);
}

TEST(PhysicsTriggers, BodiesOfOneGroupDoNotTriggerEachOther) {
    PhysicsWorld world;
    BodyDef sense = Trigger(Sphere({0, 0, 0}, 1.5f, BodyType::Kinematic));
    // The trigger shares this group with a capsule placed at its very centre, so the missing event
    // can only come from the group and not from distance.
    sense.group = 7;
    BodyDef own = Capsule({0, 0, 0}, 0.25f, 1, BodyType::Kinematic);
    own.group = 7;
    // Copied after the group was set, so the group must be changed as well as the position;
    // otherwise this capsule would be left out like the first.
    BodyDef stranger = own;
    stranger.group = 8;
    stranger.position = {1, 0, 0};
    const BodyId trigger = world.CreateBody(sense);
    const BodyId self = world.CreateBody(own);
    const BodyId other = world.CreateBody(stranger);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, self), 0);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, other), 1);
}

TEST(PhysicsTriggers, ScaleGrowsTheTriggerSphereByItsLargestComponent) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 1)));
    const BodyId other = world.CreateBody(Sphere({2.5f, 0, 0}, 0.1f));
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u);
    // The other sphere begins at x = 2.4. Only the y scale grows, but a sphere cannot be
    // stretched, so the radius becomes 2.5 along x too and reaches it.
    world.SetScale(trigger, {1, 2.5f, 1});
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, other), 1);
}

TEST(PhysicsTriggers, TriggerAgainstATriangleMesh) {
    PhysicsWorld world;
    BodyDef floor;
    // A mesh is a list of points followed by indices, three to a triangle. Here two triangles
    // share the edge from point 0 to point 2 and form a flat square at y = 0, with no thickness.
    floor.shape = MeshShape{{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3}};
    const BodyId mesh = world.CreateBody(floor);
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 2, 0}, 1, BodyType::Kinematic)));
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u);
    // With radius 1 the sphere now reaches 0.1 below the plane; at y = 2 its lowest point was 1
    // above it.
    world.SetPose(trigger, {0, 0.9f, 0}, Quaternion::Identity());
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, mesh), 1);
}

TEST(PhysicsTriggers, DynamicTriggerFallsThroughAndReportsWhatItPasses) {
    PhysicsWorld world;
    // The floor fills y from -1 to 0, so a ball of radius 0.25 overlaps it while its centre is
    // between 0.25 and -1.25. That is 1.5 of travel, taken over several steps at this speed, so
    // the enter and the exit fall in different steps.
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    const BodyId drop = world.CreateBody(Trigger(Sphere({0, 2, 0}, 0.25f, BodyType::Dynamic)));
    int enters = 0, exits = 0;
    for (int i = 0; i < 90; ++i) {
        world.Step(DT);
        enters += Count(world, PhysicsEventType::TriggerEnter, drop, floor);
        exits += Count(world, PhysicsEventType::TriggerExit, drop, floor);
    }
    EXPECT_LT(world.Position(drop).y, -2.0f) << "a trigger takes part in no contact";
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Count(world, PhysicsEventType::CollisionEnter), 0);
}

TEST(PhysicsTriggers, TurningASolidBodyIntoATriggerEndsItsContacts) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    const BodyId ball = world.CreateBody(Sphere({0, 0.5f, 0}, 0.5f, BodyType::Dynamic));
    // The ball starts exactly on the floor. These steps let the contact begin, so that there is
    // one to end when it becomes a trigger.
    for (int i = 0; i < 10; ++i) world.Step(DT);
    world.SetTrigger(ball, true);
    world.Step(DT);
    // Both events come from the same step: the pair stops being a contact and starts being a
    // trigger overlap, though neither body has been moved by a call.
    EXPECT_EQ(Count(world, PhysicsEventType::CollisionExit, floor, ball), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, ball, floor), 1);
    EXPECT_TRUE(world.IsTrigger(ball));
}

TEST(PhysicsTriggers, EventsComeExitsBeforeEntersTriggersBeforeCollisions) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    const BodyId trigger = world.CreateBody(Trigger(Sphere({5, 5, 5}, 1)));
    const BodyId leaving = world.CreateBody(Sphere({5, 5, 5}, 0.2f));
    // This step uses up the enter of the body that is about to leave, so the next one holds just
    // the three changes under test.
    world.Step(DT);
    // The enter is prepared before the exit, so the order of events checked below cannot simply be
    // the order of the calls.
    const BodyId coming = world.CreateBody(Sphere({5, 5.5f, 5}, 0.2f));
    world.SetPose(leaving, {9, 9, 9}, Quaternion::Identity());
    // At 0.49 the ball is sunk 0.01 into the floor, so its contact begins in this very step and
    // not after a fall.
    const BodyId ball = world.CreateBody(Sphere({0, 0.49f, 0}, 0.5f, BodyType::Dynamic));
    world.Step(DT);
    ASSERT_EQ(world.Events().size(), 3u);
    EXPECT_EQ(world.Events()[0].type, PhysicsEventType::TriggerExit);
    EXPECT_EQ(world.Events()[0].b, leaving);
    EXPECT_EQ(world.Events()[1].type, PhysicsEventType::TriggerEnter);
    EXPECT_EQ(world.Events()[1].b, coming);
    EXPECT_EQ(world.Events()[2].type, PhysicsEventType::CollisionEnter);
    EXPECT_EQ(world.Events()[2].a, floor);
    EXPECT_EQ(world.Events()[2].b, ball);
    (void)trigger;
}

TEST(PhysicsTriggers, AgreeWithEveryPairTestedByHand) {
    // Mixed sizes on purpose: a big zone, small sensors, a wide slab, among spheres, capsules and
    // turned boxes. The trigger pass must find exactly the pairs a test of every pair finds.
    namespace geo = engine::physics::internal;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    std::uniform_real_distribution<float> size(0.1f, 2.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    PhysicsWorld world;
    std::vector<BodyId> ids;
    std::vector<geo::WorldShape> shapes;
    std::vector<bool> triggers;
    // Records the body, the matching hand-made shape and the trigger flag together, so that one
    // index means the same body in all three lists. The search over pairs below depends on that.
    const auto add = [&](BodyDef def, geo::WorldShape shape) {
        ids.push_back(world.CreateBody(def));
        shapes.push_back(shape);
        triggers.push_back(def.isTrigger);
    };
    for (int i = 0; i < 300; ++i) {
        BodyDef def;
        // Heights are squeezed to between -2 and 2 while x and z spread to 20, which crowds the
        // bodies into a flat layer and gives enough overlaps to compare.
        def.position = {place(rng), place(rng) * 0.1f, place(rng)};
        def.rotation = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        def.isTrigger = i % 3 == 0;
        const float a = size(rng), b = size(rng), c = size(rng);
        // Triggers have i divisible by 3, so i % 3 would make them all spheres. They take their
        // shape from i / 3 instead: i = 0 is a sphere, 3 a capsule and 6 a box. The others use i %
        // 3 directly, 1 or 2.
        switch (i % 3 == 0 ? (i / 3) % 3 : i % 3) {
            case 0:
                def.shape = SphereShape{{}, a};
                add(def, geo::MakeSphere(def.position, a));
                break;
            case 1: {
                // Two radii for the caps plus b for the straight part, so the capsule is taller
                // than it is wide for whatever sizes are drawn. MakeCapsule is then given half of
                // b.
                const float height = 2 * a + b;
                def.shape = CapsuleShape{{}, a, height, Axis::Y};
                add(def, geo::MakeCapsule(def.position, def.rotation * Vector3::Up(), 0.5f * b, a));
                break;
            }
            default:
                def.shape = BoxShape{{}, {a, b, c}};
                add(def, geo::MakeBox(def.position, def.rotation, Vector3{a, b, c} * 0.5f));
                break;
        }
    }
    BodyDef zone = Trigger(Box({5, 0, 5}, {15, 4, 15}));
    add(zone, geo::MakeBox(zone.position, Quaternion::Identity(), {7.5f, 2, 7.5f}));
    BodyDef slab = Box({0, -1.5f, 0}, {60, 1, 60});
    add(slab, geo::MakeBox(slab.position, Quaternion::Identity(), {30, 0.5f, 30}));

    std::set<std::pair<BodyId, BodyId>> expected;
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t j = i + 1; j < ids.size(); ++j) {
            // Mirrors the rule for trigger events: at least one of the pair is a trigger and the
            // real shapes overlap. The earlier id goes first, which matches the sorted pairs built
            // below because the bodies were created in list order.
            if ((triggers[i] || triggers[j]) && geo::Overlap(shapes[i], shapes[j])) expected.insert({ids[i], ids[j]});
        }
    }
    // Nothing has been stepped before, so each overlap counts as new and this one step must report
    // the complete set.
    world.Step(DT);
    std::set<std::pair<BodyId, BodyId>> found;
    for (const PhysicsEvent& e : world.Events()) {
        if (e.type != PhysicsEventType::TriggerEnter) continue;
        // Sorting the ids removes the trigger-first order, so that the sets can be compared. The
        // insert fails if the pair is already there, which catches an overlap reported twice.
        EXPECT_TRUE(found.insert({std::min(e.a, e.b), std::max(e.a, e.b)}).second) << "each pair once";
    }
    // Two empty sets would also be equal, so the scene has to hold a fair number of overlaps
    // before the comparison means anything.
    EXPECT_GT(expected.size(), 50u);
    EXPECT_EQ(found, expected);
}

// --- disable and destroy: what is reported ----------------------------------------------------------

TEST(PhysicsLifecycle, DestroyingAnOverlappingBodyReportsItsExitNextStepWithItsId) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 2)));
    BodyDef inside = Sphere({0.5f, 0, 0}, 0.5f, BodyType::Kinematic);
    inside.userValue = 99;
    const BodyId body = world.CreateBody(inside);
    world.Step(DT);
    ASSERT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, body), 1);

    // The id is invalid at once, but the exit waits for the next step. It still carries the old id
    // and user value, so a listener can tell who left without asking the world.
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsValid(body));
    world.Step(DT);
    ASSERT_EQ(world.Events().size(), 1u);
    const PhysicsEvent& e = world.Events()[0];
    EXPECT_EQ(e.type, PhysicsEventType::TriggerExit);
    EXPECT_EQ(e.a, trigger);
    EXPECT_EQ(e.b, body);
    EXPECT_EQ(e.userB, 99u);
    // A second step shows that the exit of a destroyed body is given once and then forgotten.
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u);
}

TEST(PhysicsLifecycle, DestroyingATriggerReportsAnExitForEachBodyInIt) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 2)));
    const BodyId a = world.CreateBody(Sphere({0.5f, 0, 0}, 0.5f));
    const BodyId b = world.CreateBody(Sphere({-0.5f, 0, 0}, 0.5f));
    world.Step(DT);
    ASSERT_EQ(Count(world, PhysicsEventType::TriggerEnter), 2);
    world.DestroyBody(trigger);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, a), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, b), 1);
    // The two small spheres also touch each other at the origin, but neither is a trigger, so the
    // two exits are the whole list.
    EXPECT_EQ(world.Events().size(), 2u);
}

TEST(PhysicsLifecycle, DisablingExitsAndEnablingEntersAgain) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 2)));
    const BodyId body = world.CreateBody(Sphere({0.5f, 0, 0}, 0.5f, BodyType::Kinematic));
    world.Step(DT);
    ASSERT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, body), 1);

    world.SetEnabled(body, false);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, body), 1);
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u) << "a disabled body takes part in nothing";

    world.SetEnabled(body, true);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, body), 1);

    // Off and on again between two steps: it never went missing.
    world.SetEnabled(body, false);
    // What counts is the state when Step runs, compared with the state at the step before.
    // Switches made in between leave no trace.
    world.SetEnabled(body, true);
    world.Step(DT);
    EXPECT_EQ(world.Events().size(), 0u);

    // A disabled trigger lets go of what it held, too.
    world.SetEnabled(trigger, false);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, body), 1);
}

TEST(PhysicsLifecycle, EnterAndExitCountsStayBalancedThroughChurn) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 3)));
    std::vector<BodyId> bodies;
    int enters = 0, exits = 0;
    for (int step = 0; step < 60; ++step) {
        // The x position runs through -2 to 2, well within the trigger's radius of 3, so a new
        // body is inside from the start unless something removes or disables it before the step.
        if (step % 3 == 0) bodies.push_back(world.CreateBody(Sphere({float(step % 5) - 2, 0, 0}, 0.2f)));
        if (step % 4 == 1 && !bodies.empty()) {
            world.DestroyBody(bodies.front());
            bodies.erase(bodies.begin());
        }
        // Disables the newest body at steps 2, 12, 22 and so on, and enables the newest at 7, 17,
        // 27. By then that may be another body, so some stay disabled and the enabling call
        // sometimes finds nothing to change.
        if (step % 5 == 2 && !bodies.empty()) world.SetEnabled(bodies.back(), step % 10 != 2);
        world.Step(DT);
        enters += Count(world, PhysicsEventType::TriggerEnter);
        exits += Count(world, PhysicsEventType::TriggerExit);
    }
    // Bodies still inside have entered but not left. Destroying them and stepping once more brings
    // out their exits, without which the totals could not match.
    for (BodyId b : bodies) world.DestroyBody(b);
    world.Step(DT);
    exits += Count(world, PhysicsEventType::TriggerExit);
    EXPECT_GT(enters, 0);
    EXPECT_EQ(enters, exits);
    (void)trigger;
}

TEST(PhysicsLifecycle, DestroyingABodyInContactReportsACollisionExit) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    const BodyId ball = world.CreateBody(Sphere({0, 0.5f, 0}, 0.5f, BodyType::Dynamic));
    int enters = 0;
    for (int i = 0; i < 30; ++i) {
        world.Step(DT);
        enters += Count(world, PhysicsEventType::CollisionEnter, floor, ball);
    }
    // Over 30 steps the ball stays on the floor, and a contact that lasts must not be reported as
    // a new enter.
    EXPECT_EQ(enters, 1);
    world.DestroyBody(ball);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::CollisionExit, floor, ball), 1);
}

TEST(PhysicsLifecycle, SlotsAreReusedWithANewGeneration) {
    PhysicsWorld world;
    const BodyId first = world.CreateBody(Sphere({}, 1));
    world.DestroyBody(first);
    const BodyId second = world.CreateBody(Sphere({}, 1));
    // The index alone cannot tell the two bodies apart. The generation differs, which is why the
    // old id stops being valid although its slot is in use again.
    EXPECT_EQ(first.index, second.index);
    EXPECT_NE(first.generation, second.generation);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
    EXPECT_EQ(world.BodyCount(), 1u);
    // The packed form has to keep both index and generation, or the id read back would not equal
    // the one packed.
    EXPECT_EQ(BodyId::FromPacked(second.Packed()), second);
}

TEST(PhysicsLifecycle, ASlotReusedBeforeTheNextStepExitsTheOldIdAndEntersTheNew) {
    PhysicsWorld world;
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 0}, 2)));
    const BodyId first = world.CreateBody(Sphere({0.5f, 0, 0}, 0.5f));
    world.Step(DT);
    world.DestroyBody(first);
    const BodyId second = world.CreateBody(Sphere({0.5f, 0, 0}, 0.5f));
    // The test says something only if the slot really is reused. With equal indices, a pair
    // remembered by index alone would look unbroken and give no events.
    ASSERT_EQ(first.index, second.index);
    world.Step(DT);
    ASSERT_EQ(world.Events().size(), 2u);
    EXPECT_EQ(world.Events()[0].type, PhysicsEventType::TriggerExit);
    EXPECT_EQ(world.Events()[0].b, first);
    EXPECT_EQ(world.Events()[1].type, PhysicsEventType::TriggerEnter);
    EXPECT_EQ(world.Events()[1].b, second);
    (void)trigger;
}

namespace {

// Every call that takes a body id, with what it must read for a body that is not there.
void CallEverythingOn(PhysicsWorld& world, BodyId id) {
    // The setters come first and the reads after them, so the reads also show that no setter
    // brought a missing body into being. A missing body reads as zero, identity or false.
    world.DestroyBody(id);
    world.SetPose(id, {1, 2, 3}, Quaternion::Identity());
    world.MovePose(id, {1, 2, 3}, Quaternion::Identity());
    world.SetScale(id, {2, 2, 2});
    world.SetShape(id, SphereShape{});
    world.SetBodyType(id, BodyType::Kinematic);
    world.SetLayer(id, 3);
    world.SetTrigger(id, true);
    world.SetEnabled(id, false);
    world.SetUserValue(id, 5);
    world.SetGroup(id, 2);
    world.SetDetectCollisions(id, false);
    // A mass of 3 differs from the default of 1. The stale id test later reads the body that took
    // over the slot and expects 1, so a write that went astray would show.
    world.SetMass(id, 3);
    world.SetUseGravity(id, false);
    world.SetDrag(id, 1);
    world.SetAngularDrag(id, 1);
    world.SetLinearVelocity(id, {1, 0, 0});
    world.SetAngularVelocity(id, {1, 0, 0});
    world.AddForce(id, {1, 0, 0}, ForceMode::Impulse);
    world.AddTorque(id, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(world.Position(id), Vector3::Zero());
    EXPECT_EQ(world.Rotation(id), Quaternion::Identity());
    EXPECT_EQ(world.LinearVelocity(id), Vector3::Zero());
    EXPECT_EQ(world.UserValue(id), 0u);
    EXPECT_FALSE(world.IsEnabled(id));
    EXPECT_FALSE(world.IsTrigger(id));
    EXPECT_FALSE(world.IsSleeping(id));
    EXPECT_EQ(world.Mass(id), 0.0f);
    EXPECT_TRUE(world.CreateFixedJoint({id, {}, {}, {}}).IsNull());
}

}  // namespace

TEST(PhysicsLifecycle, NullIdsAreQuietNoOps) {
    // Set up before the world and so destroyed after it, which lets it catch lines from the whole
    // life of the world, its destruction included.
    QuietLog log;
    PhysicsWorld world;
    EXPECT_FALSE(world.IsValid(BodyId{}));
    CallEverythingOn(world, BodyId{});
    world.DestroyJoint(JointId{});
    EXPECT_FALSE(world.IsValid(JointId{}));
    world.Step(DT);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_TRUE(log.Lines().empty()) << "an empty id is expected, not worth a warning";
}

// A stale id is a fault in its holder: caught in debug builds, a quiet no-op in release.
TEST(PhysicsLifecycleDeathTest, StaleIdsAssertInDebugAndAreQuietInRelease) {
    QuietLog log;
    PhysicsWorld world;
    const BodyId gone = world.CreateBody(Sphere({0, 0, 0}, 1, BodyType::Dynamic));
    world.DestroyBody(gone);
    const BodyId next = world.CreateBody(Sphere({0, 0, 0}, 1, BodyType::Dynamic));  // gone's slot
    // Two kinds of stale id: one whose slot now belongs to another body, and one whose index was
    // not given out at all.
    for (const BodyId id : {gone, BodyId{42, 1}}) {
        EXPECT_FALSE(world.IsValid(id));
        // In debug builds the call runs in a child process that must die with this message,
        // leaving the world here as it was. In release builds it runs in place, and the checks
        // inside it apply to this world.
        EXPECT_DEBUG_DEATH(CallEverythingOn(world, id), "stale id");
        // The call above dies at its first step in debug builds and does not get as far as the
        // reads, so one read is tried by itself.
        EXPECT_DEBUG_DEATH(EXPECT_EQ(world.Mass(id), 0.0f), "stale id");
    }
    const BodyId other = world.CreateBody(Sphere({5, 0, 0}, 1, BodyType::Dynamic));
    const JointId joint = world.CreateFixedJoint({next, other, {}, {}, true});
    world.DestroyJoint(joint);
    EXPECT_FALSE(world.IsValid(joint));
    EXPECT_DEBUG_DEATH(world.DestroyJoint(joint), "stale id");
    EXPECT_DEBUG_DEATH(world.DestroyJoint(JointId{7, 3}), "stale id");
    world.Step(DT);
    EXPECT_EQ(world.BodyCount(), 2u);
    EXPECT_TRUE(world.IsValid(next));
    // After the calls made with stale ids, the body in the reused slot must still be there with
    // its own mass.
    EXPECT_EQ(world.Mass(next), 1.0f);
    EXPECT_TRUE(log.Lines().empty());
}

// --- the layer matrix -------------------------------------------------------------------------------

TEST(PhysicsLayers, MatrixFiltersTriggerOverlaps) {
    PhysicsWorld world;
    BodyDef sense = Trigger(Sphere({0, 0, 0}, 2));
    sense.layer = 9;
    BodyDef animal = Sphere({0.5f, 0, 0}, 0.3f, BodyType::Kinematic);
    animal.layer = 8;
    BodyDef ground = Box({0, -1, 0}, {10, 1, 10});
    // The floor keeps the default layer 0. Its top is at y = -0.5, well inside the sensor's radius
    // of 2, so only this entry in the matrix keeps it from being reported.
    world.SetLayerCollision(9, 0, false);
    const BodyId trigger = world.CreateBody(sense);
    const BodyId pet = world.CreateBody(animal);
    const BodyId floor = world.CreateBody(ground);
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, pet), 1);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, floor), 0);

    world.SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world.LayerCollision(9, 8)) << "the matrix is symmetric";
    // The pet has not moved. Changing the matrix alone is enough to end an overlap that was
    // already reported.
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerExit, trigger, pet), 1);

    world.SetLayerCollision(9, 8, true);
    world.SetLayer(pet, 3);  // 3 meets 9, as every pair does at first
    world.Step(DT);
    EXPECT_EQ(Count(world, PhysicsEventType::TriggerEnter, trigger, pet), 1);
}

TEST(PhysicsLayers, MatrixFiltersContactsEvenForPairsAlreadyTouching) {
    PhysicsWorld world;
    BodyDef ground = Box({0, -0.5f, 0}, {10, 1, 10});
    ground.layer = 2;
    BodyDef ball = Sphere({0, 0.5f, 0}, 0.5f, BodyType::Dynamic);
    ball.layer = 4;
    world.CreateBody(ground);
    const BodyId sphere = world.CreateBody(ball);
    // Half a second of rest makes sure that a contact exists before the matrix changes, so the
    // case under test is an existing contact and not a new one.
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_NEAR(world.Position(sphere).y, 0.5f, 0.02f) << "resting on the floor";

    world.SetLayerCollision(2, 4, false);
    // Half a second of free fall takes the ball from 0.5 to about -0.77, past the limit of -0.5.
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(world.Position(sphere).y, -0.5f) << "falls through a floor on a layer it ignores";
}

// --- ray casts --------------------------------------------------------------------------------------

class PhysicsRaycast : public ::testing::Test {
protected:
    // Two walls stand across the z axis with their near faces at 4.5 and 9.5. Layer and user value
    // are 1 for the near wall and 2 for the far one, and tests add further bodies around them.
    PhysicsRaycast() {
        BodyDef nearDef = Box({0, 0, 5}, {2, 2, 1});
        nearDef.layer = 1;
        nearDef.userValue = 1;
        BodyDef farDef = Box({0, 0, 10}, {2, 2, 1});
        farDef.layer = 2;
        farDef.userValue = 2;
        nearWall = world.CreateBody(nearDef);
        farWall = world.CreateBody(farDef);
    }
    PhysicsWorld world;
    BodyId nearWall;
    BodyId farWall;
};

TEST_F(PhysicsRaycast, NearestHitWithPointNormalAndDistance) {
    // The direction has length 2, but distances come back in world units, 4.5 and not 2.25, so
    // callers need not normalise it. A direction of length zero gives no hit, as checked below.
    const auto hit = world.Raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, nearWall);
    EXPECT_EQ(hit->userValue, 1u);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "out of reach";
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}, 100)) << "behind";
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100)) << "no direction";
}

TEST_F(PhysicsRaycast, LayerMaskSkipsLayersNotInIt) {
    // The near wall is on layer 1, so the ray passes through it rather than being stopped: a body
    // left out by the mask does not hide what stands behind it.
    const auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, farWall);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerBit(3)));
}

TEST_F(PhysicsRaycast, IgnoresABodyTheRayStartsInside) {
    const auto hit = world.Raycast({0, 0, 5}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, farWall);
    const BodyId ball = world.CreateBody(Sphere({0, 0, 0}, 1));
    // The ray now begins inside the ball, so the first hit is the wall beyond. The next cast
    // starts outside, at z = -3, and meets the ball.
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->body, nearWall);
    EXPECT_EQ(world.Raycast({0, 0, -3}, {0, 0, 1}, 100)->body, ball) << "from outside it is hit";
}

TEST_F(PhysicsRaycast, SkipsDisabledBodies) {
    world.SetEnabled(nearWall, false);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->body, farWall);
    world.SetEnabled(nearWall, true);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->body, nearWall);
    // The wall stays enabled here, yet rays pass it: turning off collision detection hides a body
    // from ray casts and not just from contacts.
    world.SetDetectCollisions(nearWall, false);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->body, farWall);
}

TEST_F(PhysicsRaycast, HitsTriggersUnlessToldNot) {
    const BodyId trigger = world.CreateBody(Trigger(Sphere({0, 0, 2}, 0.5f)));
    const auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, trigger);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    // The last argument leaves triggers out. The layer mask has to be written out only because it
    // comes before it.
    EXPECT_EQ(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, ALL_LAYERS, false)->body, nearWall);
}

TEST_F(PhysicsRaycast, RaycastAllIsSortedByDistance) {
    // Made last but placed between the walls, so a list in order of creation would put it third
    // instead of second.
    const BodyId ball = world.CreateBody(Sphere({0, 0, 7.5f}, 0.5f));
    const auto hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, nearWall);
    EXPECT_EQ(hits[1].body, ball);
    EXPECT_EQ(hits[2].body, farWall);
    EXPECT_NEAR(hits[1].distance, 7.0f, 1e-4f);
}

TEST_F(PhysicsRaycast, HitsCapsulesRotatedBoxesAndMeshes) {
    const BodyId pill = world.CreateBody(Capsule({3, 0, 0}, 0.5f, 3));
    // At y = 1 the ray meets the very end of the capsule's straight part, where the side is still
    // 0.5 from the axis: 3 - 0.5 = 2.5.
    auto hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, pill);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    ExpectNear(hit->normal, {-1, 0, 0});
    hit = world.Raycast({3, 5, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5 - 1.5f, 1e-4f) << "the top cap";

    BodyDef diamond = Box({-3, 0, 0}, {1, 1, 1});
    diamond.rotation = Quaternion::Euler(0, 45, 0);
    world.CreateBody(diamond);
    hit = world.Raycast({0, 0, 0}, {-1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    // Turned by 45 degrees, the unit box points a corner edge at the ray. That edge is half a
    // diagonal, about 0.71, from the centre, instead of 0.5.
    EXPECT_NEAR(hit->distance, 3 - std::sqrt(0.5f), 1e-4f);

    BodyDef floor;
    floor.shape = MeshShape{{{-5, -3, -5}, {5, -3, -5}, {5, -3, 5}, {-5, -3, 5}}, {0, 1, 2, 0, 2, 3}};
    const BodyId mesh = world.CreateBody(floor);
    hit = world.Raycast({1, 0, 1}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, mesh);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    ExpectNear(hit->normal, {0, 1, 0});
    // Cast from below this time. The normal turns to face the ray, so the same triangle gives up
    // from above and down from below.
    hit = world.Raycast({1, -6, 1}, {0, 1, 0}, 100);
    ASSERT_TRUE(hit) << "both faces are solid";
    ExpectNear(hit->normal, {0, -1, 0});
}

TEST(PhysicsRaycastMoving, SeesBodiesWhereTheyAreNow) {
    PhysicsWorld world(WorldDef{Vector3::Zero()});
    const BodyId ball = world.CreateBody(Sphere({0, 0, 5}, 0.5f, BodyType::Dynamic));
    world.SetLinearVelocity(ball, {60, 0, 0});  // one metre a step
    for (int i = 0; i < 3; ++i) world.Step(DT);
    // Three steps have carried the ball to about x = 3. A ray along its starting place would tell
    // nothing about whether the cast follows it.
    const auto hit = world.Raycast({3, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ball);
    const BodyId post = world.CreateBody(Box({0, 0, 0}, {1, 1, 1}, BodyType::Kinematic));
    // No step follows this call, so the hits below show that a cast uses a pose as soon as it is
    // set.
    world.SetPose(post, {10, 0, 10}, Quaternion::Identity());
    ASSERT_TRUE(world.Raycast({10, 5, 10}, {0, -1, 0}, 100));
    EXPECT_EQ(world.Raycast({10, 5, 10}, {0, -1, 0}, 100)->body, post);
}

// --- overlap queries --------------------------------------------------------------------------------

TEST(PhysicsOverlap, BoxFindsWhatItsVolumeTouches) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    // The wall's inner face is at x = 5, the distance that the turned and unturned boxes below are
    // measured against.
    const BodyId wall = world.CreateBody(Box({5.25f, 1.5f, 0}, {0.5f, 3, 10}));
    const BodyId sofa = world.CreateBody(Box({0, 0.5f, 0}, {2, 1, 1}));
    BodyDef roomDef;
    roomDef.layer = 5;
    roomDef.shape = MeshShape{{{-5, 3, -5}, {5, 3, -5}, {5, 3, 5}, {-5, 3, 5}}, {0, 1, 2, 0, 2, 3}};
    const BodyId ceiling = world.CreateBody(roomDef);

    // A piece standing on the floor, away from everything: only the floor it rests on (touching).
    auto ids = world.OverlapBox({3, 0.5f, 3}, {0.5f, 0.5f, 0.5f});
    // The half extent of 0.5 brings the box down to exactly y = 0, the floor's top, and mere
    // touching counts as an overlap.
    EXPECT_EQ(ids, (std::vector<BodyId>{floor}));
    // Lifted a hair: nothing.
    EXPECT_TRUE(world.OverlapBox({3, 0.51f, 3}, {0.5f, 0.5f, 0.5f}).empty());
    // Into the sofa.
    ids = world.OverlapBox({1.4f, 0.6f, 0}, {0.5f, 0.4f, 0.5f});
    // The left side is at x = 0.9 and the sofa ends at 1. The underside is at y = 0.2, so the
    // floor stays out of the answer.
    EXPECT_EQ(ids, (std::vector<BodyId>{sofa}));
    // Turned 45 degrees near the wall: its corner reaches the wall where the unturned box would not.
    EXPECT_TRUE(world.OverlapBox({4.4f, 1, 0}, {0.5f, 0.4f, 0.5f}).empty());
    // Unturned, the box reaches x = 4.9. Turned, its corner reaches 4.4 + 0.71 = 5.11, just past
    // the wall's face.
    ids = world.OverlapBox({4.4f, 1, 0}, {0.5f, 0.4f, 0.5f}, Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(ids, (std::vector<BodyId>{wall}));
    // Up to the ceiling mesh, and the mask.
    ids = world.OverlapBox({0, 2.8f, 0}, {0.5f, 0.3f, 0.5f});
    EXPECT_EQ(ids, (std::vector<BodyId>{ceiling}));
    // The inverted bit means every layer except 5, the ceiling's own, so the query that found it a
    // moment ago finds nothing.
    EXPECT_TRUE(world.OverlapBox({0, 2.8f, 0}, {0.5f, 0.3f, 0.5f}, Quaternion::Identity(), ~LayerBit(5)).empty());
}

TEST(PhysicsOverlap, SphereSkipsDisabledAndOptionallyTriggers) {
    PhysicsWorld world;
    const BodyId ball = world.CreateBody(Sphere({1, 0, 0}, 0.5f));
    const BodyId zone = world.CreateBody(Trigger(Box({-1, 0, 0}, {1, 1, 1})));
    const BodyId off = world.CreateBody(Sphere({0, 1, 0}, 0.5f));
    world.SetEnabled(off, false);
    // The three bodies each begin 0.5 from the origin, so a radius of 0.6 would reach them all,
    // and the one missing is missing because it is disabled. At 0.4 none is reached.
    auto ids = world.OverlapSphere({0, 0, 0}, 0.6f);
    EXPECT_EQ(ids, (std::vector<BodyId>{ball, zone}));
    ids = world.OverlapSphere({0, 0, 0}, 0.6f, ALL_LAYERS, false);
    EXPECT_EQ(ids, (std::vector<BodyId>{ball}));
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 0.4f).empty());
}

// --- rigid bodies -----------------------------------------------------------------------------------

TEST(PhysicsRigidBody, DroppedSphereComesToRestOnABoxFloor) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
    const BodyId ball = world.CreateBody(Sphere({0, 3, 0}, 0.5f, BodyType::Dynamic));
    int enters = 0, exits = 0;
    Vector3 impactVelocity;
    // The fall of 2.5 m takes about 0.7 s, or some 43 of these 240 steps, and the rest is time to
    // settle. Events are read after each step because the next one replaces them.
    for (int i = 0; i < 240; ++i) {
        world.Step(DT);
        for (const PhysicsEvent& e : world.Events()) {
            if (e.type == PhysicsEventType::CollisionEnter) {
                ++enters;
                EXPECT_EQ(e.a, floor);
                EXPECT_EQ(e.b, ball);
                EXPECT_NEAR(e.point.y, 0.0f, 0.05f);
                ExpectNear(e.normal, {0, -1, 0}, 1e-3f);  // from the ball towards the floor
                impactVelocity = e.relativeVelocity;
            }
            if (e.type == PhysicsEventType::CollisionExit) ++exits;
        }
    }
    EXPECT_EQ(enters, 1);
    // With no exit in four seconds, the single enter means that the ball neither bounced clear of
    // the floor nor lost and regained the contact.
    EXPECT_EQ(exits, 0);
    // Falling 2.5 m: about 7 m/s; the floor minus the ball is upwards.
    EXPECT_NEAR(impactVelocity.y, 7.0f, 0.3f);
    EXPECT_NEAR(world.Position(ball).y, 0.5f, 0.01f);
    EXPECT_NEAR(world.Position(ball).x, 0.0f, 0.01f);
    EXPECT_LT(world.LinearVelocity(ball).Magnitude(), 0.05f);
}

TEST(PhysicsRigidBody, ForceModes) {
    PhysicsWorld world = NoGravityWorld();
    BodyDef def = Sphere({0, 0, 0}, 0.5f, BodyType::Dynamic);
    // A mass other than 1 tells the modes apart: the impulse of 4 gives a speed of 4 / 2 = 2,
    // while VelocityChange adds its 1 whatever the mass.
    def.mass = 2;
    // Without angular drag the spins set below add up exactly and do not fade during the steps in
    // between.
    def.angularDrag = 0;
    const BodyId body = world.CreateBody(def);

    world.AddForce(body, {4, 0, 0}, ForceMode::Impulse);
    // Read without a step: Impulse and VelocityChange act at once, whereas Acceleration and Force
    // below take effect over the next Step.
    ExpectNear(world.LinearVelocity(body), {2, 0, 0});
    world.AddForce(body, {1, 0, 0}, ForceMode::VelocityChange);
    ExpectNear(world.LinearVelocity(body), {3, 0, 0});
    world.AddForce(body, {0, 60, 0}, ForceMode::Acceleration);  // one step of 60 m/s^2
    world.Step(DT);
    ExpectNear(world.LinearVelocity(body), {3, 1, 0});
    world.AddForce(body, {0, 0, 120}, ForceMode::Force);  // 120 N on 2 kg for one step
    world.Step(DT);
    ExpectNear(world.LinearVelocity(body), {3, 1, 1});

    // A sphere's inertia is 2/5 m r^2 = 0.2.
    world.AddTorque(body, {0, 0.2f, 0}, ForceMode::Impulse);
    // The impulse of 0.2 divided by an inertia of 0.2 is one radian per second. The velocity
    // change that follows adds its value without regard to inertia.
    ExpectNear(world.AngularVelocity(body), {0, 1, 0});
    world.AddTorque(body, {0, 1, 0}, ForceMode::VelocityChange);
    ExpectNear(world.AngularVelocity(body), {0, 2, 0});
    world.AddTorque(body, {60, 0, 0}, ForceMode::Acceleration);
    world.Step(DT);
    ExpectNear(world.AngularVelocity(body), {1, 2, 0}, 2e-2f);

    const BodyId wall = world.CreateBody(Box({5, 0, 0}, {1, 1, 1}, BodyType::Kinematic));
    world.AddForce(wall, {100, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(world.LinearVelocity(wall), Vector3::Zero()) << "forces move dynamic bodies only";
}

TEST(PhysicsRigidBody, GravitySwitchDragAndVelocity) {
    PhysicsWorld world;
    BodyDef def = Sphere({0, 10, 0}, 0.5f, BodyType::Dynamic);
    def.useGravity = false;
    def.drag = 2;
    def.linearVelocity = {6, 0, 0};
    const BodyId body = world.CreateBody(def);
    world.Step(DT);
    // Drag divides the speed by 1 + drag * DT on each step: 6 / 1.0333 is about 5.81.
    ExpectNear(world.LinearVelocity(body), Vector3{6, 0, 0} / (1 + 2 * DT), 1e-3f);
    // Drag and speed are cleared together, so the speed after the next step comes from gravity
    // alone: 9.81 / 60, about 0.16 downwards.
    world.SetDrag(body, 0);
    world.SetLinearVelocity(body, {0, 0, 0});
    world.SetUseGravity(body, true);
    world.Step(DT);
    EXPECT_NEAR(world.LinearVelocity(body).y, -9.81f * DT, 1e-3f);
    world.SetGravity({0, 0, 0});
    const float before = world.LinearVelocity(body).y;
    world.Step(DT);
    EXPECT_NEAR(world.LinearVelocity(body).y, before, 1e-5f);
}

TEST(PhysicsRigidBody, KinematicSwitchFreezesAndReleases) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody(Sphere({0, 5, 0}, 0.5f, BodyType::Dynamic));
    world.SetBodyType(body, BodyType::Kinematic);
    for (int i = 0; i < 10; ++i) world.Step(DT);
    EXPECT_NEAR(world.Position(body).y, 5, 1e-5f);
    // One metre down within a single step of 1/60 s gives the velocity of -60 expected after it.
    world.MovePose(body, {0, 4, 0}, Quaternion::Identity());
    world.Step(DT);
    EXPECT_NEAR(world.LinearVelocity(body).y, -60, 1e-2f) << "a kinematic body's velocity is how it was moved";
    world.SetBodyType(body, BodyType::Dynamic);
    for (int i = 0; i < 10; ++i) world.Step(DT);
    // Gravity alone takes a body about 0.15 m down in ten steps from rest, which is enough to pass
    // from 4 to below 3.9.
    EXPECT_LT(world.Position(body).y, 3.9f);
}

TEST(PhysicsRigidBody, KinematicMovePosePushesADynamicBody) {
    PhysicsWorld world = NoGravityWorld();
    const BodyId pusher = world.CreateBody(Box({-2, 0, 0}, {1, 1, 1}, BodyType::Kinematic));
    const BodyId crate = world.CreateBody(Box({0, 0, 0}, {1, 1, 1}, BodyType::Dynamic));
    // The faces start 1 m apart and meet after 20 of the 60 moves. The pusher ends at x = 1 with
    // its front at 1.5, so a crate that was not pushed would still be at 0.
    for (int i = 1; i <= 60; ++i) {
        world.MovePose(pusher, {-2.0f + 0.05f * i, 0, 0}, Quaternion::Identity());
        world.Step(DT);
    }
    EXPECT_GT(world.Position(crate).x, 1.0f);
}

// A world whose dynamic bodies all sleep is not simulated, but a kinematic body walking into one
// still wakes and pushes it, and its own velocity is still how it was moved.
TEST(PhysicsRigidBody, ASleepingCrateIsWokenAndPushedByAKinematicBodyArrivingLater) {
    PhysicsWorld world;
    world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
    const BodyId crate = world.CreateBody(Box({0, 0.5f, 0}, {1, 1, 1}, BodyType::Dynamic));
    // Raised by 0.1 so that it does not touch the floor, and far enough off that the crate can
    // fall asleep undisturbed.
    const BodyId pusher = world.CreateBody(Box({-6, 0.6f, 0}, {1, 1, 1}, BodyType::Kinematic));
    // Waits for sleep for at most five seconds and stops as soon as it comes. The assertion after
    // the loop tells sleep from running out of steps.
    for (int i = 0; i < 300 && !world.IsSleeping(crate); ++i) world.Step(DT);
    ASSERT_TRUE(world.IsSleeping(crate));

    for (int i = 1; i <= 120; ++i) {
        world.MovePose(pusher, {-6.0f + 0.05f * i, 0.6f, 0}, Quaternion::Identity());
        world.Step(DT);
        // At this step the pusher is still at x = -4.5 and has not reached the crate, so its speed
        // of 0.05 * 60 = 3 is read while no dynamic body is awake. Contact comes around step 100.
        if (i == 30) {
            EXPECT_NEAR(world.LinearVelocity(pusher).x, 3.0f, 1e-3f);
        }
    }
    EXPECT_GT(world.Position(crate).x, 0.5f);
}

TEST(PhysicsRigidBody, DetectCollisionsOffFallsThrough) {
    PhysicsWorld world;
    world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    BodyDef def = Sphere({0, 1, 0}, 0.5f, BodyType::Dynamic);
    // The ball remains solid and dynamic and gravity still acts on it, but it makes no contact. In
    // one second it falls almost 5 m, well past the floor.
    def.detectCollisions = false;
    const BodyId ball = world.CreateBody(def);
    for (int i = 0; i < 60; ++i) world.Step(DT);
    EXPECT_LT(world.Position(ball).y, -1.0f);
    EXPECT_EQ(Count(world, PhysicsEventType::CollisionEnter), 0);
}

TEST(PhysicsRigidBody, ShapeCentreIsTheCentreOfMassAndPoseStaysTheOwners) {
    PhysicsWorld world;
    BodyDef def;
    // The offset lifts the box half its height, so it stands on the body's position rather than
    // around it. The pose read back is that position, not the middle of the box.
    def.shape = BoxShape{{0, 0.5f, 0}, {1, 1, 1}};
    def.type = BodyType::Dynamic;
    def.position = {0, 5, 0};
    const BodyId body = world.CreateBody(def);
    ExpectNear(world.Position(body), {0, 5, 0}, 1e-5f);
    world.CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    for (int i = 0; i < 180; ++i) world.Step(DT);
    // The box's bottom is at the owner's origin, so the owner ends on the floor.
    EXPECT_NEAR(world.Position(body).y, 0.0f, 0.02f);
}

TEST(PhysicsRigidBody, MeshBodiesStayStatic) {
    QuietLog log;
    PhysicsWorld world;
    BodyDef def;
    def.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}};
    def.type = BodyType::Dynamic;
    const BodyId mesh = world.CreateBody(def);
    EXPECT_EQ(world.GetBodyType(mesh), BodyType::Static);
    world.SetBodyType(mesh, BodyType::Dynamic);
    EXPECT_EQ(world.GetBodyType(mesh), BodyType::Static);
    // One warning for the creation and one for the later switch: each attempt is turned down and
    // reported, and the body stays static.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// --- kinematic characters ---------------------------------------------------------------------------

namespace {

// A kinematic capsule with the character flag, which makes it fall under gravity and be pushed out
// of solid bodies. It is 1 tall, so it stands with its position 0.5 above the floor.
BodyDef Character(Vector3 position) {
    BodyDef def = Capsule(position, 0.25f, 1.0f, BodyType::Kinematic);
    def.character = true;
    return def;
}

BodyDef MeshFloor() {
    BodyDef def;
    def.shape = MeshShape{{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}};
    return def;
}

// How far the capsule's core (radius 0.25) is from the box, minus its radius: negative inside.
float Gap(const PhysicsWorld& world, BodyId capsule, Vector3 boxCenter, Vector3 boxSize, Quaternion boxRotation = {}) {
    // The core runs 0.25 up and down from the position, so this fits only an upright capsule of
    // the size made by Character. Once the core itself is inside the box the result stays at
    // -0.25, however deep it is.
    const Vector3 at = world.Position(capsule);
    const internal::WorldShape box = internal::MakeBox(boxCenter, boxRotation, boxSize * 0.5f);
    return std::sqrt(internal::SqDistSegmentBox(at - Vector3{0, 0.25f, 0}, at + Vector3{0, 0.25f, 0}, box)) - 0.25f;
}

}  // namespace

TEST(PhysicsCharacter, DroppedCapsuleLandsOnTheFloorAndStays) {
    struct Case {
        const char* floor;
        BodyDef def;
    };
    // The same fall onto a solid box and onto a mesh without thickness, both with their top at y =
    // 0, must end the same way.
    for (const Case& c : {Case{"box", Box({0, -0.5f, 0}, {20, 1, 20})}, Case{"mesh", MeshFloor()}}) {
        SCOPED_TRACE(c.floor);
        PhysicsWorld world;
        world.CreateBody(c.def);
        const BodyId animal = world.CreateBody(Character({1, 4, 2}));
        // The drop of 3.5 m takes about 0.85 s, so two seconds leave time to land. The extra step
        // afterwards looks for sinking or bouncing once at rest.
        for (int i = 0; i < 120; ++i) world.Step(DT);
        ExpectNear(world.Position(animal), {1, 0.5f, 2}, 0.02f);
        world.Step(DT);
        EXPECT_NEAR(world.Position(animal).y, 0.5f, 0.02f);
    }
}

TEST(PhysicsCharacter, CapsuleMovedIntoABoxEndsOutsideIt) {
    struct Case {
        const char* name;
        Vector3 target;  // where the owner puts it, partly or wholly inside the box
        Quaternion rotation;
    };
    const Vector3 center{0, 1, 0};
    const Vector3 size{2, 2, 2};
    // The box's sides are at 1 and the radius is 0.25. In "side" only the surface is inside, in
    // "deep" the core is too, in "corner" the capsule is 0.14 from an edge, and in "turned" an
    // edge reaches out to 1.41, beyond the target.
    for (const Case& c : {Case{"side", {1.1f, 0.5f, 0}, {}}, Case{"deep", {0.3f, 0.5f, 0.1f}, {}},
                          Case{"corner", {1.1f, 0.5f, 1.1f}, {}},
                          Case{"turned", {1.2f, 0.5f, 0}, Quaternion::Euler(0, 45, 0)}}) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        world.CreateBody(Box({0, -0.5f, 0}, {20, 1, 20}));
        BodyDef box = Box(center, size);
        box.rotation = c.rotation;
        world.CreateBody(box);
        const BodyId animal = world.CreateBody(Character({3, 0.5f, 0}));
        // Lets the character stand clear of the box for one step first, so that the next step
        // deals with a move into it and not with a body created inside.
        world.Step(DT);
        world.MovePose(animal, c.target, {});
        world.Step(DT);
        EXPECT_GE(Gap(world, animal, center, size, c.rotation), -1e-3f);
        EXPECT_NEAR(world.Position(animal).y, 0.5f, 0.02f);  // pushed aside, not up onto it
    }
}

TEST(PhysicsCharacter, OnlyCharactersOnMeetingLayersArePushed) {
    PhysicsWorld world(WorldDef{Vector3::Zero()});
    world.CreateBody(Box({0, 1, 0}, {2, 2, 2}));
    BodyDef ignored = Character({0.9f, 0.5f, 0});
    ignored.layer = 3;
    // The big box is on layer 0, so this entry alone decides that the first of the three capsules
    // is left where it is.
    world.SetLayerCollision(0, 3, false);
    const BodyId apart = world.CreateBody(ignored);
    BodyDef plain = Capsule({0.9f, 0.5f, 0}, 0.25f, 1.0f, BodyType::Kinematic);
    const BodyId kinematic = world.CreateBody(plain);
    const BodyId character = world.CreateBody(Character({0.9f, 0.5f, 0}));
    world.Step(DT);
    EXPECT_NEAR(world.Position(apart).x, 0.9f, 1e-5f);
    EXPECT_NEAR(world.Position(kinematic).x, 0.9f, 1e-5f);
    // The three capsules share one place, but this one alone is both a character and on a meeting
    // layer. It ends at the box's face plus its radius, 1 + 0.25, so the other two capsules add no
    // push of their own.
    EXPECT_NEAR(world.Position(character).x, 1.25f, 1e-3f);
    EXPECT_NEAR(world.Position(character).y, 0.5f, 1e-5f);  // no gravity, no fall
}

// --- joints -----------------------------------------------------------------------------------------

TEST(PhysicsJoint, FixedToTheWorldHoldsAgainstGravityUntilDestroyed) {
    PhysicsWorld world;
    const BodyId lamp = world.CreateBody(Sphere({0, 5, 0}, 0.25f, BodyType::Dynamic));
    // With an empty second body the joint holds to the world, and the last point is then a world
    // position. It matches the lamp's own anchor, 5 + 0.5, so the joint starts without any pull.
    const JointId joint = world.CreateFixedJoint({lamp, {}, {0, 0.5f, 0}, {0, 5.5f, 0}});
    ASSERT_TRUE(world.IsValid(joint));
    for (int i = 0; i < 120; ++i) world.Step(DT);
    EXPECT_NEAR(world.Position(lamp).y, 5, 0.02f);
    world.DestroyJoint(joint);
    EXPECT_FALSE(world.IsValid(joint));
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(world.Position(lamp).y, 4.0f);
}

TEST(PhysicsJoint, HeldItemFollowsTheHand) {
    PhysicsWorld world;
    const BodyId hand = world.CreateBody(Sphere({0, 1.5f, 0}, 0.05f, BodyType::Kinematic));
    const BodyId toy = world.CreateBody(Box({0, 1.5f, 0.4f}, {0.2f, 0.2f, 0.2f}, BodyType::Dynamic));
    FixedJointDef def{toy, hand, {0, 0, 0}, {}};
    // The anchor on the hand is worked out from where the two bodies are now. The toy therefore
    // keeps its 0.4 distance instead of being drawn into the hand.
    def.autoConnectedAnchor = true;
    const JointId joint = world.CreateFixedJoint(def);
    ASSERT_TRUE(world.IsValid(joint));
    for (int i = 1; i <= 60; ++i) {
        world.MovePose(hand, {0.05f * i, 1.5f, 0}, Quaternion::Identity());
        world.Step(DT);
    }
    ExpectNear(world.Position(toy), {3, 1.5f, 0.4f}, 0.05f);

    world.DestroyBody(hand);
    // Checked before any step: the joint ends together with the hand, and the toy is left free to
    // fall from 1.5.
    EXPECT_FALSE(world.IsValid(joint)) << "a joint goes with its body";
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(world.Position(toy).y, 1.0f);
}

TEST(PhysicsJoint, ATriggerCanHoldAnItem) {
    PhysicsWorld world;
    // The player's hand: a kinematic trigger that also notices what it touches.
    const BodyId hand = world.CreateBody(Trigger(Sphere({0, 1.5f, 0}, 0.1f, BodyType::Kinematic)));
    const BodyId toy = world.CreateBody(Box({0, 1.5f, 0.3f}, {0.2f, 0.2f, 0.2f}, BodyType::Dynamic));
    FixedJointDef def{toy, hand, {}, {}};
    def.autoConnectedAnchor = true;
    const JointId joint = world.CreateFixedJoint(def);
    // Thirty moves of 0.05 bring the hand to x = 1.5, which is where the toy is expected and where
    // the ray further down looks for the hand.
    for (int i = 1; i <= 30; ++i) {
        world.MovePose(hand, {0.05f * i, 1.5f, 0}, Quaternion::Identity());
        world.Step(DT);
    }
    ExpectNear(world.Position(toy), {1.5f, 1.5f, 0.3f}, 0.05f);
    world.DestroyJoint(joint);
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(world.Position(toy).y, 1.0f) << "let go, it falls";
    // Casts hit triggers by default, so the ray can find the hand. Destroying the joint must
    // release the toy without removing the body that held it.
    EXPECT_TRUE(world.Raycast({1.5f, 5, 0}, {0, -1, 0}, 10).has_value()) << "the hand is still there";
}

TEST(PhysicsJoint, RestsWhileABodyIsDisabled) {
    PhysicsWorld world;
    const BodyId anchor = world.CreateBody(Sphere({0, 5, 0}, 0.1f, BodyType::Kinematic));
    const BodyId weight = world.CreateBody(Sphere({0, 4, 0}, 0.25f, BodyType::Dynamic));
    FixedJointDef def{weight, anchor, {}, {}};
    def.autoConnectedAnchor = true;
    const JointId joint = world.CreateFixedJoint(def);
    // With the anchor disabled the weight falls as if it were free, to about 2.7 in half a second,
    // but the joint stays valid and can take hold again.
    world.SetEnabled(anchor, false);
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(world.Position(weight).y, 3.5f);
    EXPECT_TRUE(world.IsValid(joint));
    world.SetEnabled(anchor, true);  // the weld pulls it back to where it was made
    for (int i = 0; i < 120; ++i) world.Step(DT);
    EXPECT_NEAR(world.Position(weight).y, 4, 0.05f);
}

// --- destruction order ------------------------------------------------------------------------------

TEST(PhysicsLifetime, WorldWithBodiesJointsAndPairsStillInItDestroysCleanly) {
    auto world = std::make_unique<PhysicsWorld>();
    world->CreateBody(Box({0, -0.5f, 0}, {10, 1, 10}));
    BodyDef mesh;
    mesh.shape = MeshShape{{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}}, {0, 1, 2}};
    world->CreateBody(mesh);
    const BodyId a = world->CreateBody(Sphere({0, 0.5f, 0}, 0.5f, BodyType::Dynamic));
    const BodyId b = world->CreateBody(Sphere({1, 0.5f, 0}, 0.5f, BodyType::Dynamic));
    world->CreateFixedJoint({a, b, {}, {}, true});
    // This joint has an empty second body and so ties to the world, which puts both kinds of joint
    // into the world being destroyed.
    world->CreateFixedJoint({b, {}, {}, {}, true});
    world->CreateBody(Trigger(Sphere({0, 0, 0}, 3)));
    const BodyId off = world->CreateBody(Sphere({3, 3, 3}, 1, BodyType::Dynamic));
    world->SetEnabled(off, false);
    // The steps create contacts and trigger pairs, so the world goes down with those alive too and
    // not only with bodies and joints.
    for (int i = 0; i < 10; ++i) world->Step(DT);
    // Nothing is taken out beforehand. The test fails only if this destruction crashes or asserts.
    world.reset();
    SUCCEED();
}

TEST(PhysicsLifetime, ShapeAndTypeChangesKeepThePose) {
    PhysicsWorld world;
    BodyDef def = Sphere({1, 2, 3}, 0.5f, BodyType::Kinematic);
    def.rotation = Quaternion::Euler(0, 90, 0);
    const BodyId body = world.CreateBody(def);
    // The new shape is 2 tall with its middle 1 above the body, so its bottom is at the body's
    // position. A pose taken from the middle of the shape would come back 1 too high.
    world.SetShape(body, BoxShape{{0, 1, 0}, {1, 2, 1}});
    ExpectNear(world.Position(body), {1, 2, 3}, 1e-5f);
    world.SetBodyType(body, BodyType::Static);
    // Scaling doubles the offset as well as the size: the middle moves to 2 above the body and the
    // half height becomes 2, so the bottom stays where it was.
    world.SetScale(body, {2, 2, 2});
    ExpectNear(world.Position(body), {1, 2, 3}, 1e-5f);
    EXPECT_LT(Quaternion::Angle(world.Rotation(body), def.rotation), 0.01f);
    // The scaled box now reaches from y = 2 (its bottom, at the owner) to y = 6.
    const auto hit = world.Raycast({1, 10, 3}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 6, 1e-3f);
}
