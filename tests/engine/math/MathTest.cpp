/*
 * Checks the math types on small cases with known answers, with attention to the edges: equal
 * ends, zero vectors, overshooting steps and angles that wrap. Rotations are mostly compared by
 * what they do to an axis, since different Euler angles can describe the same turn. Exact equality
 * is used where a result must land on its target and not merely near it.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Mathf, LerpClampsAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    // The range 3 to 3 has no width to divide by, so the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.4f), 0.4f);
    // Only 0.1 is left and the step is 0.4, so the result stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.4f), 1);
}

TEST(Vector3, MoveTowardsLandsOnTarget) {
    // The distance is 5 (3-4-5 triangle), so a step of 1 covers a fifth: 3/5 and 4/5.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5), (Vector3{3, 4, 0}));
}

TEST(Vector3, SignedAngleFollowsTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90, 1e-3);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90, 1e-3);
    // A zero vector has no direction; the angle is 0 and not NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0);
}

TEST(Quaternion, EulerYawTurnsForwardToTheRightAndPitchDown) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {350, 270, 5}, {0, 359, 0}, {45, 180, 90}};
    for (const Vector3 angles : cases) {
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        // The angles read back may differ from those put in, so the rotations are compared.
        // Forward and up together fix a rotation; forward alone would miss roll.
        ExpectNear(Quaternion::Euler(back) * Vector3::Forward(), Quaternion::Euler(angles) * Vector3::Forward());
        ExpectNear(Quaternion::Euler(back) * Vector3::Up(), Quaternion::Euler(angles) * Vector3::Up());
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 360);
        }
    }
    // Negative angles wrap by 360: -10 becomes 350 and -90 becomes 270.
    ExpectNear(Quaternion::Euler(-10, -90, 0).EulerAngles(), {350, 270, 0}, 1e-2f);
}

TEST(Quaternion, LookRotationOfZeroIsIdentityAndRotateTowardsLands) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    ExpectNear(Quaternion::LookRotation({1, 0, 1}) * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion halfway = Quaternion::RotateTowards(Quaternion::Identity(), target, 45);
    EXPECT_NEAR(Quaternion::Angle(halfway, target), 45, 1e-2);
    // 45 degrees remain and 50 are allowed, so the result is exactly the target.
    EXPECT_EQ(Quaternion::RotateTowards(halfway, target, 50), target);
}

TEST(Matrix4, InverseUndoesTrs) {
    const Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6});
}
