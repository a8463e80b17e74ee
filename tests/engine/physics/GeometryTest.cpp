/*
 * Checks the physics shape functions in two ways. Random cases from fixed seeds are compared with
 * slow sampling helpers that rest on SqDistPointBox alone, and simple cases are compared with
 * distances worked out by hand. The sampled answers err to one side: a sampled distance is not
 * below the true one, and a sampled overlap is a real one, so the comparisons are one-sided or
 * carry a tolerance.
 */
#include "engine/physics/internal/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace engine;
using namespace engine::physics::internal;

namespace {

Vector3 RandomVector(std::mt19937& rng, float range) {
    std::uniform_real_distribution<float> d(-range, range);
    return {d(rng), d(rng), d(rng)};
}

Quaternion RandomRotation(std::mt19937& rng) {
    std::uniform_real_distribution<float> d(0.0f, 360.0f);
    return Quaternion::Euler(d(rng), d(rng), d(rng));
}

// Many points along the segment, each against the box: an upper bound that closes in on the truth.
float SampledSqDistSegmentBox(Vector3 p, Vector3 q, const WorldShape& box) {
    float best = 1e30f;
    constexpr int SAMPLES = 4000;
    // The loop includes SAMPLES itself, so both ends of the segment are tested: t runs from 0 to
    // exactly 1.
    for (int i = 0; i <= SAMPLES; ++i) {
        const float t = float(i) / SAMPLES;
        best = std::min(best, SqDistPointBox(p + (q - p) * t, box));
    }
    return best;
}

// Points of one box tested inside the other: finds overlaps a face or corner makes.
bool SampledBoxesOverlap(const WorldShape& a, const WorldShape& b) {
    constexpr int N = 12;
    // Both directions are needed: a small box can lie between the grid points of a large one, but
    // its own points then fall inside the large one.
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (int i = 0; i <= N; ++i) {
            for (int j = 0; j <= N; ++j) {
                for (int k = 0; k <= N; ++k) {
                    // Maps 0..N to -1..1 times the half extent: with N = 12, i = 0 is one face, i
                    // = 3 gives -0.5 and i = 6 the centre.
                    const Vector3 local{(2.0f * i / N - 1) * from->halfExtents.x, (2.0f * j / N - 1) * from->halfExtents.y,
                                        (2.0f * k / N - 1) * from->halfExtents.z};
                    const Vector3 p = from->center + from->axes[0] * local.x + from->axes[1] * local.y +
                                      from->axes[2] * local.z;
                    if (SqDistPointBox(p, *to) == 0.0f) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

TEST(PhysicsGeometry, SegmentBoxDistanceMatchesSampling) {
    std::mt19937 rng(1234);
    for (int n = 0; n < 300; ++n) {
        // The first half extent cycles through 0.3, 0.7 and 1.1.
        const WorldShape box = MakeBox(RandomVector(rng, 1), RandomRotation(rng), {0.3f + n % 3 * 0.4f, 0.5f, 0.2f});
        const Vector3 p = RandomVector(rng, 3);
        const Vector3 q = RandomVector(rng, 3);
        const float exact = SqDistSegmentBox(p, q, box);
        const float sampled = SampledSqDistSegmentBox(p, q, box);
        EXPECT_LE(exact, sampled + 1e-4f);
        // The ends lie within 3 of the origin on each axis, so the segment is at most about 10.4
        // long and samples are at most 0.0026 apart. The nearest one is within 0.0013 of the true
        // closest point, inside the tolerance.
        EXPECT_NEAR(std::sqrt(exact), std::sqrt(sampled), 2e-3f) << "case " << n;
    }
}

TEST(PhysicsGeometry, SegmentThroughABoxIsAtDistanceZero) {
    const WorldShape box = MakeBox({0, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    EXPECT_EQ(SqDistSegmentBox({-5, 0, 0}, {5, 0, 0}, box), 0.0f);
    EXPECT_NEAR(SqDistSegmentBox({-5, 2, 0}, {5, 2, 0}, box), 1.0f, 1e-6f);
    EXPECT_NEAR(SqDistSegmentBox({3, 0, 0}, {3, 0, 0}, box), 4.0f, 1e-6f) << "a point";
}

TEST(PhysicsGeometry, SegmentSegmentDistance) {
    EXPECT_NEAR(SqDistSegmentSegment({0, 0, 0}, {1, 0, 0}, {0.5f, 1, -1}, {0.5f, 1, 1}), 1.0f, 1e-6f);
    EXPECT_NEAR(SqDistSegmentSegment({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 1.0f, 1e-6f) << "in line";
    EXPECT_NEAR(SqDistSegmentSegment({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1.0f, 1e-6f) << "parallel";
    EXPECT_NEAR(SqDistSegmentSegment({0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 2, 0}), 4.0f, 1e-6f) << "two points";
}

TEST(PhysicsGeometry, BoxBoxAgreesWithSampling) {
    std::mt19937 rng(99);
    int overlaps = 0;
    for (int n = 0; n < 200; ++n) {
        const WorldShape a = MakeBox(RandomVector(rng, 1.2f), RandomRotation(rng), {0.5f, 0.3f, 0.8f});
        const WorldShape b = MakeBox(RandomVector(rng, 1.2f), RandomRotation(rng), {0.4f, 0.6f, 0.2f});
        const bool exact = BoxesOverlap(a, b);
        const bool sampled = SampledBoxesOverlap(a, b);
        // Sampling misses thin edge-on-edge crossings, never invents one.
        if (sampled) {
            EXPECT_TRUE(exact) << "case " << n;
        }
        overlaps += exact;
    }
    // Guards the random setup: if nearly none or nearly all of the 200 pairs overlapped, the
    // agreement above would show little.
    EXPECT_GT(overlaps, 20);
    EXPECT_LT(overlaps, 190);
}

TEST(PhysicsGeometry, EdgeCrossingBoxesOverlapAndSeparate) {
    // Two long bars crossing like an X, one just above the other.
    const WorldShape a = MakeBox({0, 0, 0}, Quaternion::Euler(0, 45, 0), {2, 0.1f, 0.1f});
    // Each bar is 0.1 thick to either side of its centre, so they meet when the centres are less
    // than 0.2 apart in height: 0.25 separates them and 0.19 does not. No corner of one is inside
    // the other, so a corner test alone would miss this.
    WorldShape b = MakeBox({0, 0.25f, 0}, Quaternion::Euler(0, -45, 0), {2, 0.1f, 0.1f});
    EXPECT_FALSE(BoxesOverlap(a, b));
    b.center.y = 0.19f;
    EXPECT_TRUE(BoxesOverlap(a, b));
}

TEST(PhysicsGeometry, RaysEnterFromOutsideOnly) {
    const WorldShape sphere = MakeSphere({0, 0, 5}, 1);
    auto hit = Raycast(sphere, {0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-5f);
    EXPECT_FALSE(Raycast(sphere, {0, 0, 5}, {0, 0, 1}, 100));

    const WorldShape capsule = MakeCapsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f);
    // The capsule's core ends at y = -1 and the cap adds 0.5, so the ray from -5 meets it at -1.5
    // after 3.5.
    hit = Raycast(capsule, {0, -5, 0}, {0, 1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.y, -1, 1e-5f);
    EXPECT_FALSE(Raycast(capsule, {0, 0.9f, 0}, {1, 0, 0}, 100));
    EXPECT_FALSE(Raycast(capsule, {2, 0, 0}, {0, 1, 0}, 100)) << "passes beside it";

    const WorldShape box = MakeBox({0, 0, 0}, Quaternion::Identity(), {1, 2, 3});
    hit = Raycast(box, {0, 10, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-5f);
    EXPECT_FALSE(Raycast(box, {0, 0, 0}, {0, -1, 0}, 100));
    // The top face is at y = 2, 8 away, so a reach of 7.9 stops just short.
    EXPECT_FALSE(Raycast(box, {0, 10, 0}, {0, -1, 0}, 7.9f));
}

TEST(PhysicsGeometry, BoundsHoldTheShape) {
    const WorldShape capsule = MakeCapsule({1, 2, 3}, {1, 0, 0}, 0.5f, 0.25f);
    const Aabb b = Bounds(capsule);
    // The reach along x is half length plus radius, 0.5 + 0.25, giving 1 - 0.75 = 0.25; across the
    // axis it is the radius alone.
    EXPECT_NEAR(b.min.x, 0.25f, 1e-6f);
    EXPECT_NEAR(b.max.x, 1.75f, 1e-6f);
    EXPECT_NEAR(b.min.y, 1.75f, 1e-6f);
    const WorldShape box = MakeBox({0, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1});
    EXPECT_NEAR(Bounds(box).max.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(Bounds(box).max.y, 1.0f, 1e-5f);
}
