/*
 * Checks how a Rigidbody moves its object and how a FixedJoint holds one. Most tests load the same
 * scene, find its ball, change the body or add a joint, run frames at 60 a second and read the
 * transform, the velocity or the physics world. Movement goes both ways: the simulated body drives
 * the transform, and a transform set by code moves the body. The joint tests compare a held ball,
 * which stays near y = 3, with a released one, which falls below 2.5.
 */
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics_components/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Runs one frame after loading, so the ball has already been through a step when the test gets
    // it.
    GameObject& Load(const std::string& scene) {
        Rt().Scenes().LoadScene(scene, LoadMode::Single);
        Frames(1);
        GameObject* ball = Rt().Scenes().FindObject("Ball");
        // The ASSERT macros work only in functions that return nothing, hence the EXPECT here.
        EXPECT_NE(ball, nullptr);
        return *ball;
    }

    // A kinematic body above the ball, without a collider (so without a physics body) yet.
    Rigidbody& Anchor() {
        GameObject& anchor = Rt().CreateObject("Anchor");
        anchor.GetTransform().SetPosition({0, 4, 0});
        auto& body = anchor.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        return body;
    }
};

}  // namespace

TEST_F(RigidbodyTest, DroppedBodyLandsOnTheFloorAndItsTransformFollows) {
    GameObject& ball = Load("phys_drop");
    // Objects from the scene file do not pass through Box or Ball, so the recorders are added
    // here, before the two touch.
    ball.AddComponent<Recorder>();
    Rt().Scenes().FindObject("Floor")->AddComponent<Recorder>();
    auto* body = ball.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    EXPECT_EQ(World().GetBodyType(body->Body()), physics::BodyType::Dynamic);
    // The mass from the scene must reach the physics world too, not just the component.
    EXPECT_EQ(World().Mass(body->Body()), 2.0f);

    // Twenty frames are a third of a second, in which the ball is falling but not yet down.
    Frames(20);
    const float falling = ball.GetTransform().Position().y;
    EXPECT_LT(falling, 2.5f);
    EXPECT_LT(body->Velocity().y, -1.0f);

    Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->Velocity().Magnitude(), 0.0f, 0.05f);
    // The ball lies on the floor for many frames, yet the contact is reported once to each side.
    EXPECT_EQ(CountHooks("Ball:CollisionEnter:Floor"), 1);
    EXPECT_EQ(CountHooks("Floor:CollisionEnter:Ball"), 1);
}

TEST_F(RigidbodyTest, ForcesVelocityAndTeleportsByTransform) {
    GameObject& ball = Load("phys_drop");
    auto& body = *ball.GetComponent<Rigidbody>();
    // Without gravity the velocity stays as set, so the distance can be worked out: 2 * 30 / 60 =
    // 1.
    body.SetUseGravity(false);
    body.SetVelocity({2, 0, 0});
    Frames(30);
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-3f);

    // VelocityChange ignores the mass. Divided by the ball's mass of 2, the change would come out
    // as 1.5 instead of 3.
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    Frames(1);
    EXPECT_NEAR(body.Velocity().z, 3.0f, 1e-3f);

    // Code moving the transform teleports the body.
    ball.GetTransform().SetPosition({-4, 3, 0});
    Frames(1);
    // The teleport keeps the velocity, so the step that follows it carries the body on by 2 / 60
    // from x = -4.
    EXPECT_NEAR(body.Position().x, -4.0f + 2.0f / 60.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesByMovePositionAndEntersTriggers) {
    GameObject& ball = Load("phys_drop");
    ball.AddComponent<Recorder>();
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // The type changes at once, with no frame in between.
    EXPECT_EQ(World().GetBodyType(body.Body()), physics::BodyType::Kinematic);
    // The target is reached within a single step, however far it is, and the trigger at the end
    // still reports the ball.
    body.MovePosition({6, 0.5f, 0});
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(ball.GetTransform().Position(), {6, 0.5f, 0}), 0.0f, 1e-5f);
    EXPECT_EQ(CountHooks("Ball:TriggerEnter:Zone"), 1);
    Frames(10);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 1e-5f);  // no gravity while kinematic
}

TEST_F(RigidbodyTest, RemovingTheRigidbodyLeavesAStaticCollider) {
    GameObject& ball = Load("phys_drop");
    // The id is kept because the body itself outlives the Rigidbody: the collider goes on using it
    // as a static one.
    const physics::BodyId id = ball.GetComponent<Rigidbody>()->Body();
    Rt().Destroy(*ball.GetComponent<Rigidbody>());
    Frames(1);
    EXPECT_EQ(World().GetBodyType(id), physics::BodyType::Static);
    const float y = ball.GetTransform().Position().y;
    Frames(10);
    // Exact equality is meant, since a static body must not drift at all.
    EXPECT_EQ(ball.GetTransform().Position().y, y);
}

TEST_F(RigidbodyTest, FixedJointHoldsABodyToTheWorldUntilDisabled) {
    GameObject& ball = Load("phys_drop");
    // With no connected body set, the joint ties the ball to the world at the place where it is.
    auto& joint = ball.AddComponent<FixedJoint>();
    Frames(1);
    EXPECT_TRUE(joint.IsConnected());
    Frames(30);
    EXPECT_NEAR(ball.GetTransform().Position().y, 3.0f, 0.01f);

    joint.SetEnabled(false);
    // Disabling lets go at once, without waiting for a step.
    EXPECT_FALSE(joint.IsConnected());
    Frames(30);
    EXPECT_LT(ball.GetTransform().Position().y, 2.5f);
}

TEST_F(RigidbodyTest, FixedJointWaitsForABodyAddedLater) {
    GameObject& ball = Load("phys_drop");
    Rigidbody& anchor = Anchor();
    auto& joint = ball.AddComponent<FixedJoint>();
    joint.SetConnectedBody(&anchor);
    EXPECT_FALSE(joint.IsConnected());  // the anchor has no collider, so no body yet

    // The collider gives the anchor its body, and the joint then has to connect by itself in a
    // later frame. None has run since the joint was added, so the ball has not dropped meanwhile.
    anchor.Owner().AddComponent<SphereCollider>().SetRadius(0.2f);
    Frames(30);
    EXPECT_TRUE(joint.IsConnected());
    EXPECT_NEAR(ball.GetTransform().Position().y, 3.0f, 0.02f);
}

// The world drops a joint with its body, so the joint component is left holding a stale id: its
// own calls must stay quiet (they used to reach the world with it).
TEST_F(RigidbodyTest, AJointWhoseConnectedBodyWasDestroyedSwitchesOffQuietly) {
    GameObject& ball = Load("phys_drop");
    Rigidbody& anchor = Anchor();
    anchor.Owner().AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& joint = ball.AddComponent<FixedJoint>();
    joint.SetConnectedBody(&anchor);
    Frames(1);
    ASSERT_TRUE(joint.IsConnected());

    // This takes the anchor's collider and Rigidbody together, and with them the body at the far
    // end of the joint.
    Rt().Destroy(anchor.Owner());
    Frames(1);
    EXPECT_FALSE(joint.IsConnected());
    // Each of these calls would touch the joint in the world if the component still relied on its
    // old id.
    joint.SetAnchor({0, 0.1f, 0});
    joint.SetEnabled(false);
    joint.SetEnabled(true);
    Frames(30);
    // Switching back on must not turn the joint into one that holds the ball to the world, as a
    // joint without a connected body does.
    EXPECT_LT(ball.GetTransform().Position().y, 2.5f);  // nothing holds it any more
}
