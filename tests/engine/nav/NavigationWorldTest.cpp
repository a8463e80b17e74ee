/*
 * Exercises the navigation world: baking a mesh from boxes, querying it, walking agents over it
 * and carving obstacles out of it. Most tests share a fixture with one small floor and a block in
 * the middle, and advance time with fixed steps. Setting a destination or changing an obstacle
 * only records a request; the next Step applies obstacles and plans paths, so many tests check the
 * state on both sides of that call. Later groups cover bakes before, after and on top of existing
 * agents, several agent sizes, a large random world, and growth of the obstacle pool.
 */
#include "engine/math/Quaternion.h"
#include "bench/WanderScene.h"
#include "engine/nav/NavigationWorld.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr float DT = 1.0f / 60.0f;

// A 20 x 20 floor (top at y = 0) with a 2 x 2 x 6 block in the middle standing across z.
NavGeometry SmallFloor() {
    NavGeometry g;
    // Boxes are centre and half extents, so y = -0.5 with half height 0.5 spans -1 to 0.
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10});
    // Spans x from -1 to 1, y from 0 to 2 and z from -3 to 3; the path tests below use these
    // edges.
    g.AddBox({0, 1, 0}, {1, 1, 3});
    return g;
}

class NavFloor : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{})); }

    NavAgentId Spawn(Vector3 at, float speed = 3.5f) {
        NavAgentDef def;
        def.position = at;
        def.params.speed = speed;
        return world.AddAgent(def);
    }

    // Steps until the agent arrives or the time runs out; returns the seconds taken.
    float WalkUntilArrived(NavAgentId id, float maxSeconds = 30.0f) {
        float t = 0.0f;
        // The first step comes before the loop because it plans the path; its time is not counted.
        // On a timeout the function returns as usual, so callers must check HasArrived themselves.
        world.Step(DT);
        while (!world.HasArrived(id) && t < maxSeconds) {
            world.Step(DT);
            t += DT;
        }
        return t;
    }

    NavigationWorld world;
};

// Leaves out height, so the comparison concerns only the place on the floor.
float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

TEST_F(NavFloor, BakesTilesWithTheFloorAtItsRealHeight) {
    EXPECT_TRUE(world.IsBaked());
    EXPECT_GT(world.MeshStats().polygons, 0);
    EXPECT_GT(world.MeshStats().tiles, 1);
    const auto hit = world.SamplePosition({5, 0.3f, 5}, 1.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.y, 0.0f, 1e-3f);
    EXPECT_EQ(hit->area, NavAreaTable::WALKABLE);
}

TEST_F(NavFloor, SamplePositionUsesARealSphere) {
    const auto near = world.SamplePosition({5, 0.5f, 5}, 1.0f);
    ASSERT_TRUE(near);
    // The point is straight above the mesh, so the nearest spot is directly below and the distance
    // is just the height, 0.5.
    EXPECT_NEAR(near->distance, 0.5f, 1e-3f);
    EXPECT_NEAR(near->position.x, 5.0f, 1e-3f);
    EXPECT_NEAR(near->position.z, 5.0f, 1e-3f);

    // Off the corner: the mesh edge (eroded by the radius and Recast's ledge cell, ~9.3) is inside a
    // 2.5-unit box around the point on every axis, but over 3 units away as the crow flies.
    const Vector3 corner{11.5f, 1.2f, 11.5f};
    // With the edge near 9.4 the offsets are about 2.1, 1.2 and 2.1, which make a distance of
    // about 3.2: outside 2.5 but inside 3.5.
    EXPECT_FALSE(world.SamplePosition(corner, 2.5f));
    const auto far = world.SamplePosition(corner, 3.5f);
    ASSERT_TRUE(far);
    EXPECT_LE(far->distance, 3.5f);
    EXPECT_NEAR(far->distance, Vector3::Distance(corner, far->position), 1e-4f);
    EXPECT_NEAR(far->position.x, 9.4f, 0.2f);

    EXPECT_FALSE(world.SamplePosition({5, 4, 5}, 2.0f));
    // An agent type that was not baked finds nothing, even over good floor; there is no fallback
    // to another type's mesh.
    EXPECT_FALSE(world.SamplePosition({5, 0, 5}, 1.0f, NAV_ALL_AREAS, "Dragon"));
}

TEST_F(NavFloor, TheBlockTopIsMeshButNotReachableFromTheFloor) {
    const auto top = world.SamplePosition({0, 2.2f, 0}, 0.5f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->position.y, 2.0f, 1e-3f);
    // Being on the mesh is not enough: the top is an island with no link down its 2-unit sides.
    EXPECT_FALSE(world.IsReachable({-5, 0, 0}, top->position));
    EXPECT_TRUE(world.IsReachable({-5, 0, 0}, {5, 0, 0}));
}

TEST(NavAreas, MasksByNameAndUnknownNamesGiveNoBit) {
    NavAreaTable table;
    EXPECT_EQ(table.Bit("Walkable"), 1u);
    // An area's bit is 1 shifted left by its index, so index 2 gives 4. Masks join the bits:
    // Walkable with Jump is 1 + 4 = 5, and an unknown name adds nothing.
    EXPECT_EQ(table.Bit("Jump"), 4u);
    EXPECT_EQ(table.Bit("Nope"), 0u);
    EXPECT_EQ(table.Bit(""), 0u);
    EXPECT_EQ(table.Mask("Walkable", "Jump"), 5u);
    EXPECT_EQ(table.Mask("Walkable", "Nope"), 1u);
    EXPECT_EQ(table.Mask("Nope"), 0u);
    EXPECT_TRUE(table.Define("House", 3));
    EXPECT_EQ(table.Mask("House", std::string("Walkable")), 9u);
    EXPECT_FALSE(table.Define("House", 4));  // a name names one index
    // A mask has 32 bits, so indices run from 0 to 31; the last one gives 0x80000000.
    EXPECT_FALSE(table.Define("Attic", 32));
    EXPECT_FALSE(table.Define("Attic", -1));
    EXPECT_TRUE(table.Define("Attic", 31));
    EXPECT_EQ(table.Bit("Attic"), 0x80000000u);

    NavigationWorld world;
    EXPECT_EQ(world.AreaMask("Walkable"), 1u);
    EXPECT_EQ(world.AreaMask("Nope"), 0u);
}

TEST(NavAreas, AreaVolumesMarkTheMeshAndMasksFilterIt) {
    NavGeometry g = SmallFloor();
    // Covers x and z from 3 to 9, so the point (6, 0, 6) sampled below is 3 units from the nearest
    // side.
    g.AddAreaVolume({{6, 0, 6}, {3, 1, 3}, Quaternion::Identity(), "House"});
    NavBakeSettings settings;
    ASSERT_TRUE(settings.areas.Define("House", 3));
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(g, settings));

    const auto inHouse = world.SamplePosition({6, 0, 6}, 0.2f);
    ASSERT_TRUE(inHouse);
    EXPECT_EQ(inHouse->area, 3);
    EXPECT_TRUE(world.SamplePosition({6, 0, 6}, 0.2f, world.AreaMask("House")));
    // Walkable ground starts 3 units away, far beyond the 0.5 radius, so the filter leaves nothing
    // to find.
    EXPECT_FALSE(world.SamplePosition({6, 0, 6}, 0.5f, world.AreaMask("Walkable")));
    // An unknown name gives mask 0, which matches no area. A misspelt name therefore finds nothing
    // instead of everything.
    EXPECT_FALSE(world.SamplePosition({6, 0, 6}, 0.5f, world.AreaMask("Nope")));
    EXPECT_FALSE(world.SamplePosition({-6, 0, -6}, 0.5f, world.AreaMask("House")));

    // Keeping out of the house makes the path bend around it.
    const NavPath anyway = world.FindPath({6, 0, 1}, {6, 0, 9});
    const NavPath around = world.FindPath({6, 0, 1}, {6, 0, 9}, world.AreaMask("Walkable"));
    EXPECT_EQ(anyway.status, NavPathStatus::Complete);
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    EXPECT_NEAR(anyway.Length(), 8.0f, 0.05f);
    // Straight through is z = 1 to 9, or 8 units. Round the side at x = 3 it is roughly 3.6 + 6 +
    // 3 = 12.6, well over the one extra unit asked for.
    EXPECT_GT(around.Length(), anyway.Length() + 1.0f);

    // An agent kept to walkable ground is not sent in either: its destination snaps to the doorstep,
    // or is refused when the house is deeper than the snap distance.
    NavAgentDef def;
    def.position = {6, 0, 1};
    def.params.areaMask = world.AreaMask("Walkable");
    const NavAgentId agent = world.AddAgent(def);
    // The middle of the house is 3 units from walkable ground, which is too far to snap; z = 4 is
    // only 1 unit inside and moves to the edge at z = 3.
    EXPECT_FALSE(world.SetDestination(agent, {6, 0, 6}));
    ASSERT_TRUE(world.SetDestination(agent, {6, 0, 4}));
    EXPECT_LE(world.Destination(agent).z, 3.0f + 0.05f);
}

TEST(NavAreas, NotWalkableVolumesCutHoles) {
    NavGeometry g = SmallFloor();
    g.AddAreaVolume({{-6, 0, -6}, {1, 1, 1}, Quaternion::Euler(0, 30, 0), "Not Walkable"});
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(g, NavBakeSettings{}));
    // The volume's faces are 1 unit from its centre, yet nothing is found within 1.2, so the hole
    // reaches past the volume itself. By 2 units the mesh has begun again.
    EXPECT_FALSE(world.SamplePosition({-6, 0, -6}, 1.2f));
    EXPECT_TRUE(world.SamplePosition({-6, 0, -6}, 2.0f));
}

TEST_F(NavFloor, FindPathGoesAroundTheBlock) {
    const NavPath path = world.FindPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    // Even along the block's bare corners the way is 5 + 2 + 5 = 12 units, so 11 leaves some slack
    // while still ruling out the straight line of 10.
    EXPECT_GT(path.Length(), 11.0f);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 1e-3f);
    // Leaves out the first and last corners, which are the start and goal at z = 0.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
        EXPECT_GT(std::abs(path.corners[i].z), 3.0f) << "corner inside the block";
    }

    EXPECT_EQ(world.FindPath({-5, 0, 0}, {50, 0, 50}).status, NavPathStatus::Invalid);
    // The two failures differ: a goal with no mesh near it is Invalid, while one on the block's
    // top has mesh that cannot be reached and yields a Partial path.
    EXPECT_EQ(world.FindPath({-5, 0, 0}, {0, 2, 0}).status, NavPathStatus::Partial);
}

TEST_F(NavFloor, RaycastStopsAtTheMeshEdge) {
    const auto hit = world.Raycast({-5, 0, 0}, {5, 0, 0});
    ASSERT_TRUE(hit);
    // The ray stops at the edge of the mesh, which keeps a margin from the block's face at x = -1.
    EXPECT_NEAR(hit->position.x, -1.4f, 0.25f);
    // The normal points back towards the start of the ray, along negative x.
    EXPECT_LT(hit->normal.x, -0.9f);
    // An empty result means the line is clear; at z = 5 it passes the end of the block at z = 3.
    EXPECT_FALSE(world.Raycast({-5, 0, 5}, {5, 0, 5}));
}

TEST_F(NavFloor, AgentWalksAroundTheBlockAndArrives) {
    const NavAgentId agent = Spawn({-5, 0, 0});
    ASSERT_TRUE(world.IsOnNavMesh(agent));
    EXPECT_TRUE(world.HasArrived(agent));  // idle with nowhere to go
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 0}));
    EXPECT_TRUE(world.PathPending(agent));
    EXPECT_FALSE(world.HasArrived(agent));
    // Infinity while the path is pending keeps code that compares the distance with a threshold
    // from taking an unplanned path for an arrival.
    EXPECT_EQ(world.RemainingDistance(agent), std::numeric_limits<float>::infinity());

    world.Step(DT);
    EXPECT_FALSE(world.PathPending(agent));
    EXPECT_TRUE(world.HasPath(agent));
    EXPECT_EQ(world.PathStatus(agent), NavPathStatus::Complete);
    // Measured from the agent's present position, because the step that planned the path may also
    // have moved it.
    const float expected = world.FindPath(world.Position(agent), {5, 0, 0}).Length();
    EXPECT_NEAR(world.RemainingDistance(agent), expected, 0.05f);
    EXPECT_GT(world.RemainingDistance(agent), 11.0f);  // measured along the path, not straight

    float previous = world.RemainingDistance(agent);
    float t = 0.0f;
    bool shrinking = true;
    while (!world.HasArrived(agent) && t < 20.0f) {
        world.Step(DT);
        t += DT;
        const Vector3 p = world.Position(agent);
        // Tests the block's true footprint, so the margin around it does not matter here.
        EXPECT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 3.0f) << "walked through the block";
        const float remaining = world.RemainingDistance(agent);
        // The small allowance absorbs rounding; a real increase in any step would clear the flag
        // for good.
        shrinking = shrinking && remaining <= previous + 1e-3f;
        previous = remaining;
    }
    EXPECT_TRUE(world.HasArrived(agent));
    EXPECT_TRUE(shrinking);
    EXPECT_LT(t, 20.0f);
    // 11 units at 3.5 per second take at least 3.1 seconds, so an agent that cut through or sped
    // would be caught.
    EXPECT_GT(t, 11.0f / 3.5f);  // no faster than its speed allows
    EXPECT_NEAR(world.RemainingDistance(agent), 0.0f, 1e-3f);
    EXPECT_LT(HorizontalDistance(world.Position(agent), {5, 0, 0}), 0.01f);
    EXPECT_NEAR(world.Position(agent).y, 0.0f, 1e-3f);

    // It stays put once there.
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_LT(HorizontalDistance(world.Position(agent), {5, 0, 0}), 0.01f);
    EXPECT_NEAR(world.Velocity(agent).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(NavFloor, StoppingDistanceEndsTheWalkEarly) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    // SetParams replaces the whole set, so the current values are read first and only one is
    // changed.
    NavAgentParams params = world.Params(agent);
    params.stoppingDistance = 1.5f;
    world.SetParams(agent, params);
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    WalkUntilArrived(agent);
    EXPECT_TRUE(world.HasArrived(agent));
    const float left = HorizontalDistance(world.Position(agent), {5, 0, 6});
    EXPECT_NEAR(left, 1.5f, 0.05f);
    EXPECT_LE(world.RemainingDistance(agent), 1.5f + 1e-3f);
}

TEST_F(NavFloor, ParamsOutOfRangeAreMendedAndABadOffsetKeepsTheOldOne) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    NavAgentParams params = world.Params(agent);
    params.baseOffset = 0.5f;
    // Gives the agent a valid offset first, so that there is an old value to keep when the
    // infinite one arrives.
    world.SetParams(agent, params);
    params.speed = -1.0f;
    params.acceleration = std::nanf("");
    params.stoppingDistance = -2.0f;
    params.baseOffset = std::numeric_limits<float>::infinity();
    params.autoBraking = false;
    world.SetParams(agent, params);
    const NavAgentParams read = world.Params(agent);
    // Negative and NaN values become 0. Only the offset keeps its old value, and the bad fields do
    // not stop autoBraking in the same call from being applied.
    EXPECT_EQ(read.speed, 0.0f);
    EXPECT_EQ(read.acceleration, 0.0f);
    EXPECT_EQ(read.stoppingDistance, 0.0f);
    EXPECT_EQ(read.baseOffset, 0.5f);
    EXPECT_FALSE(read.autoBraking);
    EXPECT_EQ(world.Params(NavAgentId{}), NavAgentParams{});
}

TEST_F(NavFloor, AgentFacesWhereItWalksAndReportsVelocity) {
    const NavAgentId agent = Spawn({-5, 0, 6}, 2.0f);
    NavAgentParams params = world.Params(agent);
    // At this rate even a half turn takes half a second, so the agent has finished turning within
    // the 60 steps below.
    params.angularSpeed = 360.0f;
    world.SetParams(agent, params);
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    for (int i = 0; i < 60; ++i) world.Step(DT);
    const Vector3 v = world.Velocity(agent);
    EXPECT_NEAR(v.x, 2.0f, 0.05f);
    EXPECT_NEAR(v.z, 0.0f, 0.05f);
    // Yaw is 0 along positive z and grows towards positive x, so walking along x reads as 90.
    EXPECT_NEAR(world.Yaw(agent), 90.0f, 1.0f);
    const Vector3 forward = world.Rotation(agent) * Vector3::Forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.02f);
    EXPECT_NEAR(forward.z, 0.0f, 0.02f);
}

TEST_F(NavFloor, AccelerationLimitsTheStart) {
    const NavAgentId agent = Spawn({-5, 0, 6}, 4.0f);
    NavAgentParams params = world.Params(agent);
    params.acceleration = 2.0f;
    world.SetParams(agent, params);
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    for (int i = 0; i < 30; ++i) world.Step(DT);  // half a second
    // 2 units per second squared for half a second gives speed 1, still far below the limit of 4,
    // so only the acceleration is being measured.
    EXPECT_NEAR(world.Velocity(agent).Magnitude(), 1.0f, 0.1f);
}

TEST_F(NavFloor, StopKeepsThePathAndResumeFollowsIt) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    for (int i = 0; i < 20; ++i) world.Step(DT);
    world.Stop(agent);
    EXPECT_TRUE(world.IsStopped(agent));
    const Vector3 held = world.Position(agent);
    for (int i = 0; i < 30; ++i) world.Step(DT);
    // Exact equality: a stopped agent must not creep at all, not even by the remains of its old
    // speed.
    EXPECT_EQ(world.Position(agent), held);
    EXPECT_TRUE(world.HasPath(agent));
    EXPECT_EQ(world.Velocity(agent), Vector3::Zero());
    // No new SetDestination is needed, because Stop kept the path.
    world.Resume(agent);
    WalkUntilArrived(agent);
    EXPECT_TRUE(world.HasArrived(agent));
    EXPECT_LT(HorizontalDistance(world.Position(agent), {5, 0, 6}), 0.01f);
}

TEST_F(NavFloor, DestinationOffTheMeshIsSnapped) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    // z = 10.8 lies past the floor's edge at 10, so the goal is moved to the nearest mesh, near z
    // = 9.4 and down to y = 0.
    ASSERT_TRUE(world.SetDestination(agent, {5, 0.5f, 10.8f}));
    const Vector3 snapped = world.Destination(agent);
    EXPECT_NEAR(snapped.x, 5.0f, 0.05f);
    EXPECT_NEAR(snapped.z, 9.4f, 0.2f);
    EXPECT_NEAR(snapped.y, 0.0f, 1e-3f);
    WalkUntilArrived(agent);
    EXPECT_TRUE(world.HasArrived(agent));
    // Arrival is measured against the snapped point; the one asked for can never be reached.
    EXPECT_LT(HorizontalDistance(world.Position(agent), snapped), 0.01f);

    // Nothing near: refused, and the agent keeps what it had.
    EXPECT_FALSE(world.SetDestination(agent, {50, 0, 50}));
    EXPECT_FALSE(world.PathPending(agent));
    EXPECT_EQ(world.Destination(agent), snapped);
}

TEST_F(NavFloor, MoveSlidesAlongTheSurfaceAndNeverLeavesIt) {
    const NavAgentId agent = Spawn({8, 0, 5});
    // Asks for 20 units in x, 30 up and 5 in z altogether. The agent starts near the x edge, so
    // most of the x part is refused, and the upward part must have no effect.
    for (int i = 0; i < 100; ++i) world.Move(agent, {0.2f, 0.3f, 0.05f});
    Vector3 p = world.Position(agent);
    EXPECT_TRUE(world.IsOnNavMesh(agent));
    EXPECT_LE(p.x, 9.6f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_GT(p.z, 5.5f);  // slid along the edge rather than sticking
    // The tiny radius makes this a check that the position is on the mesh and not merely near it.
    EXPECT_TRUE(world.SamplePosition(p, 0.01f));

    // Into the block from the side: stopped at its eroded face.
    world.Warp(agent, {-5, 0, 0});
    for (int i = 0; i < 100; ++i) world.Move(agent, {0.1f, 0, 0});
    p = world.Position(agent);
    EXPECT_LT(p.x, -1.0f - 0.3f);
    EXPECT_TRUE(world.SamplePosition(p, 0.01f));

    // One big move is clamped as well.
    world.Move(agent, {0, 0, -100});
    // The path of the move is what gets limited, so a length of 100 cannot carry the agent off the
    // floor in one call.
    p = world.Position(agent);
    EXPECT_GE(p.z, -9.6f);
    EXPECT_TRUE(world.SamplePosition(p, 0.01f));
}

TEST_F(NavFloor, WarpTeleportsOntoTheMesh) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    world.Step(DT);
    // The point is above the floor; the warp drops it onto the mesh and throws away the path, so
    // later steps do not pull the agent back towards the old goal.
    ASSERT_TRUE(world.Warp(agent, {3, 0.5f, -6}));
    EXPECT_NEAR(world.Position(agent).x, 3.0f, 1e-3f);
    EXPECT_NEAR(world.Position(agent).y, 0.0f, 1e-3f);
    EXPECT_NEAR(world.Position(agent).z, -6.0f, 1e-3f);
    EXPECT_FALSE(world.HasPath(agent));
    EXPECT_FALSE(world.PathPending(agent));
    world.Step(DT);
    EXPECT_NEAR(world.Position(agent).x, 3.0f, 1e-3f);  // the old destination is gone

    // A refused warp leaves the agent where it was.
    EXPECT_FALSE(world.Warp(agent, {100, 0, 100}));
    EXPECT_NEAR(world.Position(agent).x, 3.0f, 1e-3f);

    NavAgentParams params = world.Params(agent);
    params.baseOffset = 0.9f;
    world.SetParams(agent, params);
    ASSERT_TRUE(world.Warp(agent, {2, 0.9f, 2}));
    // The reported position includes the offset: mesh height 0 plus 0.9.
    EXPECT_NEAR(world.Position(agent).y, 0.9f, 1e-3f);
}

TEST_F(NavFloor, AFailedPlanIsNotAnArrival) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    // The destination is carved away before the path is planned.
    NavObstacleDef crate;
    crate.center = {5, 0.5f, 6};
    // Covers x from 2 to 8 and z from 3 to 9, leaving the goal at least 3 units from uncarved
    // floor.
    crate.halfExtents = {3, 0.5f, 3};
    world.AddObstacle(crate);
    // One step does both jobs, obstacles first and then planning, so the plan already sees the
    // hole where its goal was.
    world.Step(DT);
    EXPECT_FALSE(world.PathPending(agent));
    EXPECT_EQ(world.PathStatus(agent), NavPathStatus::Invalid);
    EXPECT_FALSE(world.HasArrived(agent));
    // The failed goal still counts as unreached until it is cleared; after that the agent is idle,
    // and idle counts as arrived.
    world.ResetPath(agent);
    EXPECT_TRUE(world.HasArrived(agent));
}

TEST_F(NavFloor, AgentsPlacedOffTheMeshAreNotOnIt) {
    const NavAgentId lost = Spawn({50, 0, 50});
    // Being off the mesh does not make an agent invalid: the id works, but destinations are
    // refused until a warp puts it on the floor.
    ASSERT_TRUE(world.IsValid(lost));
    EXPECT_FALSE(world.IsOnNavMesh(lost));
    EXPECT_FALSE(world.SetDestination(lost, {0, 0, 5}));
    world.Move(lost, {1, 0, 0});
    world.Step(DT);
    EXPECT_FALSE(world.IsOnNavMesh(lost));
    EXPECT_TRUE(world.Warp(lost, {0, 0, 5}));
    EXPECT_TRUE(world.IsOnNavMesh(lost));
}

TEST_F(NavFloor, DisabledAgentsStandStillAndComeBackOnTheMesh) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    world.Step(DT);
    world.SetEnabled(agent, false);
    EXPECT_FALSE(world.IsEnabled(agent));
    // A disabled agent counts as off the mesh, which is why destinations are refused below.
    EXPECT_FALSE(world.IsOnNavMesh(agent));
    const Vector3 held = world.Position(agent);
    for (int i = 0; i < 30; ++i) world.Step(DT);
    EXPECT_EQ(world.Position(agent), held);
    EXPECT_FALSE(world.SetDestination(agent, {5, 0, 6}));
    world.SetEnabled(agent, true);
    EXPECT_TRUE(world.IsOnNavMesh(agent));
    // Enabling finds the agent a place on the mesh again but does not bring back its path, so the
    // caller has to set the destination anew.
    EXPECT_FALSE(world.HasPath(agent));
    EXPECT_TRUE(world.SetDestination(agent, {5, 0, 6}));
}

TEST_F(NavFloor, CarvingChangesThePathAndRemovingRestoresIt) {
    const Vector3 a{-5, 0, 6}, b{5, 0, 6};
    const float open = world.FindPath(a, b).Length();
    EXPECT_NEAR(open, 10.0f, 0.05f);

    // A closed door from the block to the far wall: the way round is now past z = -3 (about 22.6).
    NavObstacleDef door;
    door.center = {0, 1, 6.5f};
    // Spans z from 3 to 10, from the end of the block to the edge of the floor, and so closes that
    // side completely.
    door.halfExtents = {0.25f, 1, 3.5f};
    const NavObstacleId obstacle = world.AddObstacle(door);
    EXPECT_TRUE(world.IsValid(obstacle));
    EXPECT_TRUE(world.ObstaclesPending());
    EXPECT_NEAR(world.FindPath(a, b).Length(), open, 0.05f);  // not carved until the update
    world.UpdateObstacles();
    EXPECT_FALSE(world.ObstaclesPending());
    const NavPath blocked = world.FindPath(a, b);
    EXPECT_EQ(blocked.status, NavPathStatus::Complete);
    EXPECT_GT(blocked.Length(), 20.0f);
    EXPECT_FALSE(world.SamplePosition({0, 0, 6}, 0.5f));  // carved, widened by the agent radius

    world.SetObstacleEnabled(obstacle, false);
    EXPECT_FALSE(world.IsObstacleEnabled(obstacle));
    // A step of zero time applies obstacle changes without moving agents forward.
    world.Step(0.0f);
    EXPECT_NEAR(world.FindPath(a, b).Length(), open, 0.05f);

    world.SetObstacleEnabled(obstacle, true);
    world.Step(0.0f);
    EXPECT_GT(world.FindPath(a, b).Length(), 20.0f);

    world.RemoveObstacle(obstacle);
    // The id dies at once, but the floor is restored only by the step that follows.
    EXPECT_FALSE(world.IsValid(obstacle));
    world.Step(0.0f);
    EXPECT_NEAR(world.FindPath(a, b).Length(), open, 0.05f);
    EXPECT_TRUE(world.SamplePosition({0, 0, 6}, 0.1f));
    EXPECT_EQ(world.ObstacleCount(), 0);
}

TEST_F(NavFloor, WalkingAgentsReplanAroundANewObstacle) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    for (int i = 0; i < 20; ++i) world.Step(DT);
    NavObstacleDef bed;
    // Spans x from 0.5 to 1.5 and z from 3 to 10. It closes the gap beside the block while the
    // agent is already walking towards it.
    bed.center = {1, 0.3f, 6.5f};
    bed.halfExtents = {0.5f, 0.3f, 3.5f};
    world.AddObstacle(bed);
    float t = 0.0f;
    while (!world.HasArrived(agent) && t < 30.0f) {
        world.Step(DT);
        t += DT;
        const Vector3 p = world.Position(agent);
        // Checks the bed's bare footprint in each step, so an agent still following its old path
        // would fail here.
        EXPECT_FALSE(std::abs(p.x - 1.0f) < 0.5f && p.z > 3.0f) << "walked through the bed at " << p.x << "," << p.z;
    }
    EXPECT_TRUE(world.HasArrived(agent));
    EXPECT_LT(HorizontalDistance(world.Position(agent), {5, 0, 6}), 0.01f);
    // 18 units at 3.5 per second is about 5.1 seconds; the straight way would take less than 3.
    EXPECT_GT(t, 18.0f / 3.5f);  // it went the long way (10 units straight)
}

TEST_F(NavFloor, RotatedAndRoundObstaclesCarveWhereTheyStand) {
    NavObstacleDef wall;
    wall.center = {5, 1, -5};
    wall.halfExtents = {3, 1, 0.1f};
    wall.yRotation = 45.0f;
    world.AddObstacle(wall);
    NavObstacleDef post;
    post.shape = NavObstacleShape::Cylinder;
    post.center = {-5, 0.5f, -5};
    post.radius = 0.5f;
    post.height = 1.0f;
    world.AddObstacle(post);
    world.UpdateObstacles();

    const Quaternion rot = Quaternion::Euler(0, 45, 0);
    // 2.5 units along the wall is still inside its half length of 3, while 2.5 units across is
    // clear of it. Turning the wall the wrong way by 45 degrees would swap the two results.
    const Vector3 along = Vector3{5, 0, -5} + rot * Vector3{2.5f, 0, 0};
    const Vector3 across = Vector3{5, 0, -5} + rot * Vector3{0, 0, 2.5f};
    EXPECT_FALSE(world.SamplePosition(along, 0.3f));
    EXPECT_TRUE(world.SamplePosition(across, 0.3f));
    // Nothing is found within 0.8 of a post of radius 0.5, because the hole is widened by the
    // agent's margin; 1.5 units away the floor is open.
    EXPECT_FALSE(world.SamplePosition({-5, 0, -5}, 0.8f));
    EXPECT_TRUE(world.SamplePosition({-5, 0, -3.5f}, 0.1f));
}

TEST_F(NavFloor, AnObstacleAboveHeadHeightLeavesTheFloor) {
    NavObstacleDef shelf;
    // Clearance is measured to the underside: 2.6 - 0.2 = 2.4 here, and 1.0 - 0.1 = 0.9 for the
    // table.
    shelf.center = {5, 2.6f, -5};
    shelf.halfExtents = {1, 0.2f, 1};
    world.AddObstacle(shelf);
    NavObstacleDef table;
    table.center = {-5, 1.0f, -5};
    table.halfExtents = {1, 0.1f, 1};
    world.AddObstacle(table);
    world.UpdateObstacles();
    EXPECT_TRUE(world.SamplePosition({5, 0, -5}, 0.1f));    // 2.4 clear above the floor: walk under
    EXPECT_FALSE(world.SamplePosition({-5, 0, -5}, 0.5f));  // 0.9 clear: no headroom
}

TEST_F(NavFloor, ManyObstaclesAtOnceAllCarve) {
    std::vector<NavObstacleId> ids;
    for (int i = 0; i < 100; ++i) {
        NavObstacleDef def;
        def.shape = NavObstacleShape::Cylinder;
        // A ten by ten grid with 2 units between posts: i = 37 is column 7, row 3, so x = -9 + 14
        // = 5 and z = -9 + 6 = -3.
        def.center = {-9.0f + static_cast<float>(i % 10) * 2.0f, 0.5f, -9.0f + static_cast<float>(i / 10) * 2.0f};
        def.radius = 0.2f;
        ids.push_back(world.AddObstacle(def));
    }
    // A single step has to carve the whole batch, with none left over for later frames.
    world.Step(DT);
    int carved = 0;
    for (int i = 0; i < 100; ++i) {
        const Vector3 c{-9.0f + static_cast<float>(i % 10) * 2.0f, 0, -9.0f + static_cast<float>(i / 10) * 2.0f};
        if (!world.SamplePosition(c, 0.3f)) ++carved;
    }
    EXPECT_EQ(carved, 100);
    for (const NavObstacleId id : ids) world.RemoveObstacle(id);
    world.Step(DT);
    EXPECT_TRUE(world.SamplePosition({-9, 0, -9}, 0.05f));
}

TEST_F(NavFloor, NullIdsAreQuiet) {
    // A null id means "no agent" and is accepted quietly in debug builds too, unlike the stale ids
    // tested further down.
    const NavAgentId none{};
    EXPECT_FALSE(world.IsValid(none));
    EXPECT_FALSE(world.SetDestination(none, {0, 0, 5}));
    world.Move(none, {1, 0, 0});
    world.Stop(none);
    world.SetParams(none, {});
    world.SetEnabled(none, false);
    world.RemoveAgent(none);
    EXPECT_FALSE(world.Warp(none, {0, 0, 5}));
    EXPECT_EQ(world.Position(none), Vector3::Zero());
    EXPECT_EQ(world.RemainingDistance(none), 0.0f);
    // The remaining distance reads 0 here, yet that is not an arrival, so the two must not be used
    // in place of each other.
    EXPECT_FALSE(world.HasArrived(none));
    EXPECT_FALSE(world.IsOnNavMesh(none));
    EXPECT_TRUE(world.PathCorners(none).empty());
    world.SetObstacleEnabled(NavObstacleId{}, true);
    world.RemoveObstacle(NavObstacleId{});
    EXPECT_FALSE(world.IsValid(NavObstacleId{}));
}

TEST_F(NavFloor, RemovedThingsAreGoneAndTheirSlotsComeBackUnderANewGeneration) {
    const NavAgentId agent = Spawn({-5, 0, 6});
    world.RemoveAgent(agent);
    EXPECT_FALSE(world.IsValid(agent));
    EXPECT_EQ(world.AgentCount(), 0);

    const NavAgentId next = Spawn({-4, 0, 6});
    EXPECT_EQ(next.index, agent.index);
    // The slot is shared, so only the generation tells the old id from the new one.
    EXPECT_NE(next.generation, agent.generation);
    EXPECT_FALSE(world.IsValid(agent));
    EXPECT_EQ(world.Params(next).speed, 3.5f);

    NavObstacleDef def;
    def.center = {5, 1, -5};
    const NavObstacleId obstacle = world.AddObstacle(def);
    // Removed before a step has applied it, so the pending carve has to be dropped as well.
    world.RemoveObstacle(obstacle);
    EXPECT_FALSE(world.IsValid(obstacle));
    EXPECT_EQ(world.ObstacleCount(), 0);
    world.Step(DT);
    EXPECT_TRUE(world.SamplePosition({5, 0, -5}, 0.05f));  // the removed obstacle carves nothing
}

using NavFloorDeathTest = NavFloor;

// A stale id is a fault in its holder: caught in debug builds, a quiet no-op in release.
TEST_F(NavFloorDeathTest, StaleIdsAssertInDebugAndAreQuietInRelease) {
    // This style starts the test program again for the death check instead of continuing from a
    // plain fork, which is unreliable in a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const NavAgentId agent = Spawn({-5, 0, 6});
    world.RemoveAgent(agent);
    const NavAgentId next = Spawn({-4, 0, 6});  // the same slot, a new tenant
    // In debug builds the call must die with this message. In release builds the statement just
    // runs, and the inner expectation checks that the call did nothing.
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(world.SetDestination(agent, {5, 0, 6})), "stale id");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(world.Position(agent), Vector3::Zero()), "stale id");
    EXPECT_DEBUG_DEATH(world.SetParams(agent, {}), "stale id");
    EXPECT_DEBUG_DEATH(world.RemoveAgent(agent), "stale id");
    // The new agent sits in the slot the stale id points to, so its untouched speed shows that
    // nothing got through.
    EXPECT_EQ(world.Params(next).speed, 3.5f);
    EXPECT_EQ(world.AgentCount(), 1);

    NavObstacleDef def;
    def.center = {5, 1, -5};
    const NavObstacleId obstacle = world.AddObstacle(def);
    world.RemoveObstacle(obstacle);
    EXPECT_DEBUG_DEATH(world.SetObstacleEnabled(obstacle, true), "stale id");
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(world.IsObstacleEnabled(obstacle)), "stale id");
    world.Step(DT);
    // Enabling through a stale id must not bring the removed obstacle back.
    EXPECT_TRUE(world.SamplePosition({5, 0, -5}, 0.05f));
}

TEST(NavWorld, UnknownAgentTypesAreRefusedAfterTheBake) {
    NavigationWorld world;
    NavAgentDef def;
    def.type = "Dragon";
    const NavAgentId early = world.AddAgent(def);  // before a bake any name is taken on trust
    EXPECT_TRUE(world.IsValid(early));
    EXPECT_FALSE(world.IsOnNavMesh(early));
    ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{}));
    // The agent survives the bake but stays off the mesh, because no mesh was made for its type.
    EXPECT_FALSE(world.IsOnNavMesh(early));
    // Once the types are known, the same definition gives a null id instead of an agent.
    EXPECT_TRUE(world.AddAgent(def).IsNull());
}

TEST(NavWorld, AgentsAddedBeforeTheBakeArePlacedByIt) {
    NavigationWorld world;
    NavAgentDef def;
    def.position = {-5, 0.2f, 6};
    const NavAgentId agent = world.AddAgent(def);
    EXPECT_FALSE(world.IsOnNavMesh(agent));
    NavObstacleDef def2;
    def2.center = {5, 1, -5};
    world.AddObstacle(def2);
    // Stepping a world that has no mesh yet must neither fail nor lose the waiting agent and
    // obstacle.
    world.Step(DT);
    ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{}));
    // The bake places the waiting agent, dropping it from y = 0.2 to the floor.
    EXPECT_TRUE(world.IsOnNavMesh(agent));
    EXPECT_NEAR(world.Position(agent).y, 0.0f, 1e-3f);
    EXPECT_FALSE(world.SamplePosition({5, 0, -5}, 0.5f));  // the obstacle carves the new mesh
}

TEST(NavWorld, RebakeKeepsAgentsWalking) {
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{}));
    NavAgentDef def;
    def.position = {-5, 0, 6};
    const NavAgentId agent = world.AddAgent(def);
    ASSERT_TRUE(world.SetDestination(agent, {5, 0, 6}));
    for (int i = 0; i < 20; ++i) world.Step(DT);
    ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{}));
    EXPECT_TRUE(world.IsOnNavMesh(agent));
    // The old path belonged to the replaced mesh, so the destination is kept and a new plan is due
    // at the next step.
    EXPECT_TRUE(world.PathPending(agent));
    for (int i = 0; i < 600 && !world.HasArrived(agent); ++i) world.Step(DT);
    EXPECT_TRUE(world.HasArrived(agent));
}

TEST(NavWorld, FailedBakeKeepsTheOldMesh) {
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(SmallFloor(), NavBakeSettings{}));
    // Swallows the messages these refused bakes may log, and keeps the earlier sink so that it can
    // be put back.
    const auto previous = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    NavBakeSettings broken;
    // Two ways to fail: settings with a zero cell size, and geometry with nothing in it.
    broken.agentTypes[0].cellSize = 0.0f;
    EXPECT_FALSE(world.Bake(SmallFloor(), broken));
    EXPECT_FALSE(world.Bake(NavGeometry{}, NavBakeSettings{}));
    platform::Log::SetSink(previous);
    EXPECT_TRUE(world.SamplePosition({5, 0, 5}, 0.1f));
}

TEST(NavWorld, SmallWalkersGetTheirOwnMesh) {
    // Two walls leave a 0.5 gap: a hamster fits, a humanoid does not.
    NavGeometry g;
    g.AddBox({0, -0.5f, 0}, {5, 0.5f, 5});
    // Centre and half width give -5 to -0.25 here and 0.25 to 5 for the other wall, which leaves
    // the gap between them.
    g.AddBox({-2.625f, 0.5f, 0}, {2.375f, 0.5f, 0.1f});
    g.AddBox({2.625f, 0.5f, 0}, {2.375f, 0.5f, 0.1f});
    NavBakeSettings settings;
    NavAgentTypeSettings hamster{.name = "Hamster", .radius = 0.06f, .height = 0.12f, .maxClimb = 0.03f, .maxSlope = 50.0f};
    // Its cells are smaller than its 0.06 radius, so that the narrow passage shows up in the mesh.
    hamster.cellSize = 0.05f;
    hamster.cellHeight = 0.02f;
    hamster.tileSize = 64;
    hamster.snapDistance = 0.3f;
    // Added beside the default type, so one bake makes a separate mesh for each.
    settings.agentTypes.push_back(hamster);
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(g, settings));
    EXPECT_TRUE(world.HasAgentType("Hamster"));
    EXPECT_FALSE(world.IsReachable({0, 0, -3}, {0, 0, 3}, NAV_ALL_AREAS, "Humanoid"));
    EXPECT_TRUE(world.IsReachable({0, 0, -3}, {0, 0, 3}, NAV_ALL_AREAS, "Hamster"));
    EXPECT_EQ(world.FindPath({0, 0, -3}, {0, 0, 3}, NAV_ALL_AREAS, "Hamster").status, NavPathStatus::Complete);

    NavAgentDef def;
    def.type = "Hamster";
    def.position = {0, 0, -3};
    def.params.speed = 1.0f;
    const NavAgentId pip = world.AddAgent(def);
    ASSERT_TRUE(world.SetDestination(pip, {0, 0, 3}));
    // Six units at 1 unit per second take about six seconds; the loop allows fifteen.
    for (int i = 0; i < 60 * 15 && !world.HasArrived(pip); ++i) world.Step(DT);
    EXPECT_TRUE(world.HasArrived(pip));
    EXPECT_EQ(world.AgentType(pip), "Hamster");

    // A carving obstacle reaches every type's mesh.
    NavObstacleDef plug;
    plug.center = {0, 0.5f, 0};
    // 0.6 wide against a gap of 0.5, so it closes the passage even for the smallest walker.
    plug.halfExtents = {0.3f, 0.5f, 0.3f};
    world.AddObstacle(plug);
    world.UpdateObstacles();
    EXPECT_FALSE(world.IsReachable({0, 0, -3}, {0, 0, 3}, NAV_ALL_AREAS, "Hamster"));
}

TEST(NavWorld, DestroyingTheWorldWithEverythingAliveIsSafe) {
    auto world = std::make_unique<NavigationWorld>();
    ASSERT_TRUE(world->Bake(SmallFloor(), NavBakeSettings{}));
    for (int i = 0; i < 10; ++i) {
        NavAgentDef def;
        def.position = {-5, 0, static_cast<float>(i) - 5};
        const NavAgentId id = world->AddAgent(def);
        // The result is not checked; the aim is only to have agents with work in hand when the
        // world is destroyed.
        world->SetDestination(id, {5, 0, 0});
    }
    NavObstacleDef def;
    def.center = {5, 1, 5};
    world->AddObstacle(def);
    world->Step(DT);
    world->AddObstacle(def);  // pending when the world goes
    world.reset();
    // Getting this far without a crash is the whole check.
    SUCCEED();
}

TEST(NavWander, BakesTheBenchmarkWorld) {
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(wander::NavWorld(), wander::NavSettings()));
    EXPECT_GT(world.MeshStats().polygons, 20);
    const auto origin = world.SamplePosition({0, 0, 0}, 0.5f);
    ASSERT_TRUE(origin);
    EXPECT_NEAR(origin->position.y, 0.0f, 1e-3f);

    // Obstacle 0 stands at (-43, 1, -39), 2 x 3: its top is mesh, but cut off from the floor.
    const auto top = world.SamplePosition({-43, 2, -39}, 0.3f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->position.y, 2.0f, 1e-3f);
    EXPECT_FALSE(world.IsReachable(origin->position, top->position));
    EXPECT_FALSE(world.SamplePosition({-43, 0, -39}, 0.5f));  // no hollow pocket inside the box

    // A fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The world draws its random numbers from the caller's function, which keeps the choice of
    // points under the test's control.
    const std::function<float()> random01 = [&] { return unit(rng); };
    for (int i = 0; i < 200; ++i) {
        const auto p = world.RandomReachablePoint({0, 0, 0}, random01);
        ASSERT_TRUE(p);
        // The box top checked above is at y = 2, so a low height shows that the point is on the
        // floor and not on such an island.
        EXPECT_LT(p->y, 0.5f);
        EXPECT_TRUE(world.IsReachable({0, 0, 0}, *p));
        // Reachability is checked for all 200 points, but the full path only for every twentieth,
        // ten in total.
        if (i % 20 == 0) {
            EXPECT_EQ(world.FindPath({0, 0, 0}, *p).status, NavPathStatus::Complete);
        }
    }
}

TEST(NavWander, AgentsWanderToRandomGoalsAndArrive) {
    NavigationWorld world;
    ASSERT_TRUE(world.Bake(wander::NavWorld(), wander::NavSettings()));
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const std::function<float()> random01 = [&] { return unit(rng); };
    std::vector<NavAgentId> agents;
    for (int i = 0; i < 20; ++i) {
        NavAgentDef def;
        def.position = *world.RandomReachablePoint({0, 0, 0}, random01);
        def.params.speed = 2.0f;
        agents.push_back(world.AddAgent(def));
        // Short hops, so every one has time to get there.
        const auto goal = world.RandomReachablePoint(def.position, random01);
        // Goes 6 units in the goal's direction. That spot may not be usable, so the goal itself,
        // which is known to be reachable, is the fallback. At speed 2 a hop takes about 3 of the
        // 30 seconds.
        Vector3 hop = def.position + (*goal - def.position).Normalized() * 6.0f;
        ASSERT_TRUE(world.SetDestination(agents.back(), hop) || world.SetDestination(agents.back(), *goal));
    }
    for (int frame = 0; frame < 60 * 30; ++frame) world.Step(DT);
    for (const NavAgentId id : agents) {
        EXPECT_TRUE(world.HasArrived(id));
        // Compared with the destination the world stored, since the requested hop may have been
        // snapped.
        EXPECT_LT(HorizontalDistance(world.Position(id), world.Destination(id)), 0.1f);
        EXPECT_LT(world.Position(id).y, 0.5f);
    }
}

TEST(NavWander, SameInputsGiveTheSameWalk) {
    // Each run builds its own world and generator, so the two share no state and can differ only
    // if the simulation itself is not repeatable.
    auto run = [] {
        NavigationWorld world;
        world.Bake(wander::NavWorld(), wander::NavSettings());
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const std::function<float()> random01 = [&] { return unit(rng); };
        std::vector<NavAgentId> agents;
        for (int i = 0; i < 30; ++i) {
            NavAgentDef def;
            def.position = *world.RandomReachablePoint({0, 0, 0}, random01);
            agents.push_back(world.AddAgent(def));
            world.SetDestination(agents.back(), *world.RandomReachablePoint({0, 0, 0}, random01));
        }
        for (int frame = 0; frame < 300; ++frame) world.Step(DT);
        std::vector<Vector3> out;
        for (const NavAgentId id : agents) out.push_back(world.Position(id));
        return out;
    };
    // Compares the positions exactly, without a tolerance: even a last-digit difference counts as
    // a different walk.
    EXPECT_EQ(run(), run());
}

TEST(NavWander, TheBakeIsTheSameOnOneThreadOrMany) {
    NavBakeSettings one = wander::NavSettings();
    one.bakeThreads = 1;
    NavBakeSettings many = wander::NavSettings();
    many.bakeThreads = 8;
    NavigationWorld a, b;
    ASSERT_TRUE(a.Bake(wander::NavWorld(), one));
    ASSERT_TRUE(b.Bake(wander::NavWorld(), many));
    EXPECT_EQ(a.MeshStats().polygons, b.MeshStats().polygons);
    EXPECT_EQ(a.MeshStats().tiles, b.MeshStats().tiles);
    const NavPath pa = a.FindPath({-45, 0, -45}, {45, 0, 45});
    const NavPath pb = b.FindPath({-45, 0, -45}, {45, 0, 45});
    EXPECT_EQ(pa.status, NavPathStatus::Complete);
    // Equal counts could hide differences in shape, so the corners of a path across the whole
    // world must match exactly as well.
    EXPECT_EQ(pa.corners, pb.corners);
}

// A cache made for a few obstacle pieces grows to hold what a furnished house asks for: every
// obstacle carves, nothing is said about slots, and agents still find their way.
TEST(NavObstaclePool, GrowsToHoldEveryObstacle) {
    NavigationWorld world;
    NavBakeSettings settings;
    // Room for 4 at first, while the test adds 40, so the pool has to grow.
    settings.maxObstacles = 4;
    ASSERT_TRUE(world.Bake(SmallFloor(), settings));
    std::vector<std::string> warnings;
    // Collects everything above plain information, so a complaint about space fails the test even
    // when the carving worked.
    const auto previous = platform::Log::SetSink([&](platform::LogLevel level, std::string_view message) {
        if (level != platform::LogLevel::Info) warnings.emplace_back(message);
    });
    const auto centre = [](int i) {
        return Vector3{-9.0f + static_cast<float>(i % 10) * 2.0f, 0.5f, -9.0f + static_cast<float>(i / 10) * 2.0f};
    };
    // Carved in two batches, the second after the cache has grown once already.
    for (int batch = 0; batch < 2; ++batch) {
        // The batches cover indices 0 to 19 and then 20 to 39.
        for (int i = batch * 20; i < batch * 20 + 20; ++i) {
            NavObstacleDef def;
            def.shape = NavObstacleShape::Cylinder;
            def.center = centre(i);
            def.radius = 0.2f;
            world.AddObstacle(def);
        }
        world.Step(DT);
    }
    platform::Log::SetSink(previous);
    int carved = 0;
    // Posts are centred at y = 0.5, so half a unit is taken off to sample at floor level.
    for (int i = 0; i < 40; ++i) carved += !world.SamplePosition(centre(i) - Vector3{0, 0.5f, 0}, 0.3f);
    EXPECT_EQ(carved, 40);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // The 40 posts fill the rows from z = -9 to z = -3, so the way along z = 9 should remain open.
    EXPECT_EQ(world.FindPath({-9, 0, 9}, {9, 0, 9}).status, NavPathStatus::Complete);
}
