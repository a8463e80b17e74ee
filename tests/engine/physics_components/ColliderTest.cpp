/*
 * Checks that a collider's physics body keeps up with its object, and that trigger pairs open and
 * close with the right hooks on the right objects. Each test builds objects with Box and Ball,
 * changes transforms, flags or lifetimes, runs frames so that the step sees the change, and then
 * reads either the physics world or the shared g_hooks list. Hooks pile up in that list across
 * frames, so a test clears it before the part it wants to look at alone.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics_components/PhysicsTestSupport.h"
#include "tests/support/FixtureLayers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
namespace FixtureLayers = testing_support::FixtureLayers;
using namespace physics_test;

namespace {

class ColliderTest : public PhysicsTest {};

}  // namespace

TEST_F(ColliderTest, BodyFollowsTransformLayerAndLifecycle) {
    GameObject& parent = Rt().CreateObject("Parent");
    GameObject& crate = Box("Crate", {1, 0, 0}, {2, 1, 1});
    crate.GetTransform().SetParent(&parent.GetTransform());
    // The id is taken once and used to the end, so the test also shows that moving, rescaling and
    // switching the collider off and on keep the same body.
    const physics::BodyId body = crate.GetComponent<BoxCollider>()->Body();
    ASSERT_TRUE(World().IsValid(body));
    EXPECT_EQ(World().GetBodyType(body), physics::BodyType::Static);

    // Moved by its parent, scaled and put on another layer: all pushed before the step.
    parent.GetTransform().SetPosition({0, 0, 5});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    crate.SetLayer(FixtureLayers::FURNITURE);
    Frames(1);
    // The crate's local x of 1 doubles under the parent's scale and z gains the parent's 5, which
    // gives (2, 0, 5).
    EXPECT_NEAR(Vector3::Distance(World().Position(body), {2, 0, 5}), 0.0f, 1e-5f);
    EXPECT_EQ(World().Scale(body), (Vector3{2, 2, 2}));
    EXPECT_EQ(World().Layer(body), FixtureLayers::FURNITURE);

    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(World().IsEnabled(body));
    crate.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(World().IsEnabled(body));
    // The crate's own flags stay on here; an inactive parent alone is enough to switch the body
    // off.
    parent.SetActive(false);
    EXPECT_FALSE(World().IsEnabled(body));
    parent.SetActive(true);

    // Moved while switched off, it comes back where the transform is.
    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    crate.GetTransform().SetPosition({-3, 0, 0});
    crate.GetComponent<BoxCollider>()->SetEnabled(true);
    // No frame has run since the collider came back on, so the new position may not wait for the
    // next step.
    EXPECT_NEAR(Vector3::Distance(World().Position(body), {-3, 0, 0}), 0.0f, 1e-5f);

    const size_t before = World().BodyCount();
    Rt().Destroy(parent);
    Frames(1);
    EXPECT_FALSE(World().IsValid(body));
    // The crate's body is the only one under the parent, so the count drops by exactly one.
    EXPECT_EQ(World().BodyCount(), before - 1);
}

TEST_F(ColliderTest, MovedIntoATriggerBothObjectsHearEnterAndExit) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = Ball("Ball", {5, 0, 0});
    Frames(1);
    EXPECT_TRUE(g_hooks.empty());

    // The zone spans -1 to 1, so a ball at 0.5 overlaps it. Neither object has a Rigidbody: the
    // changed transform alone must produce the pair.
    ball.GetTransform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone"}));

    g_hooks.clear();
    Frames(3);
    EXPECT_TRUE(g_hooks.empty());  // staying inside reports nothing

    ball.GetTransform().SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Zone:TriggerExit:Ball", "Ball:TriggerExit:Zone"}));
}

TEST_F(ColliderTest, OnlyLiveComponentsHearHooks) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // Only the zone's recorder is off. Its collider still works, so the pair forms and the ball
    // still hears its side.
    zone.GetComponent<Recorder>()->SetEnabled(false);
    Ball("Ball", {0, 0, 0});
    Frames(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Ball:TriggerEnter:Zone"}));
}

// However a collider leaves a trigger it is in, the pair ends with exactly one exit, seen by the
// live components of both sides.
TEST_F(ColliderTest, LeavingByDisableOrDestroyExitsOnce) {
    struct Case {
        const char* name;
        std::function<void(Runtime&, GameObject&)> leave;
        int ballHears;  // exits heard by the ball's own recorder
    };
    // The ball hears its exit while its recorder is still live. Losing just the collider leaves
    // the recorder on, hence 1; deactivating or destroying the whole object silences it, hence 0.
    // The zone hears one exit in each case.
    const std::vector<Case> cases = {
        {"collider disabled", [](Runtime&, GameObject& b) { b.GetComponent<SphereCollider>()->SetEnabled(false); }, 1},
        {"object deactivated", [](Runtime&, GameObject& b) { b.SetActive(false); }, 0},
        {"object destroyed", [](Runtime& rt, GameObject& b) { rt.Destroy(b); }, 0},
        {"collider destroyed", [](Runtime& rt, GameObject& b) { rt.Destroy(*b.GetComponent<SphereCollider>()); }, 1},
        // The step runs before the deferred destroy, so the ball is still there to hear its exit.
        {"disabled, then destroyed",
         [](Runtime& rt, GameObject& b) {
             b.GetComponent<SphereCollider>()->SetEnabled(false);
             rt.Destroy(b);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        GameObject& ball = Ball("Ball", {0, 0, 0});
        // Some cases destroy the ball and others leave it alive, so the clean-up below asks this
        // reference instead of using the plain one, which may dangle by then.
        const Ref<GameObject> ballRef(&ball);
        Frames(1);
        ASSERT_EQ(CountHooks("Zone:TriggerEnter:Ball"), 1);
        g_hooks.clear();

        c.leave(Rt(), ball);
        // Three frames rather than one give a second, unwanted exit time to show up.
        Frames(3);
        EXPECT_EQ(CountHooks("Zone:TriggerExit:Ball"), 1);
        EXPECT_EQ(CountHooks("Ball:TriggerExit:Zone"), c.ballHears);
        // One exit for the zone plus the ball's own; a larger list would mean a repeated exit or
        // some other hook.
        EXPECT_EQ(g_hooks.size(), static_cast<size_t>(1 + c.ballHears));

        // The cases share one runtime and reuse the names, so both objects and their hooks must be
        // gone before the next case starts.
        Rt().Destroy(zone);
        if (GameObject* left = ballRef.Get()) Rt().Destroy(*left);
        Frames(1);
        g_hooks.clear();
    }
}

TEST_F(ColliderTest, ChildTriggerOfAGroupOwnerIgnoresItsOwnBody) {
    GameObject& pet = Rt().CreateObject("Pet");
    pet.AddComponent<CapsuleCollider>();
    pet.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& sense = Ball("Sense", {0, 0, 0}, 1.5f);
    sense.GetComponent<SphereCollider>()->SetIsTrigger(true);
    sense.GetTransform().SetParent(&pet.GetTransform());
    // Sense surrounds the pet's capsule. The pet has no recorder, but Sense does, so a pair
    // between the two would show up as "Sense:TriggerEnter:Pet".
    Frames(1);
    EXPECT_TRUE(g_hooks.empty());

    // The visitor's near side is at 1.2 - 0.5 = 0.7, inside the sense radius of 1.5, which proves
    // that the trigger works for other objects.
    Ball("Visitor", {1.2f, 0, 0});
    Frames(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Sense:TriggerEnter:Visitor", "Visitor:TriggerEnter:Sense"}));
}

// Removing one collider ends its own pairs and no others; removing the one they shared ends the rest.
TEST_F(ColliderTest, RemovalEndsOnlyTheRemovedCollidersPairs) {
    // The zone spans x -2 to 2, so all three balls lie inside it and each has its own pair with
    // it.
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 2, 2}, true);
    Ball("Left", {-1, 0, 0});
    GameObject& middle = Ball("Middle", {0, 0, 0});
    Ball("Right", {1, 0, 0});
    Frames(1);
    ASSERT_EQ(CountHooks("Zone:TriggerEnter:Middle"), 1);
    g_hooks.clear();

    Rt().Destroy(middle);
    Frames(2);
    // Middle is gone by the time of the exit and hears nothing, while Left and Right keep their
    // pairs.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Zone:TriggerExit:Middle"}));

    g_hooks.clear();
    Rt().Destroy(zone);
    Frames(2);
    EXPECT_EQ(CountHooks("Left:TriggerExit:Zone"), 1);
    EXPECT_EQ(CountHooks("Right:TriggerExit:Zone"), 1);
    EXPECT_EQ(g_hooks.size(), 2u);
}

TEST_F(ColliderTest, ASceneTornDownTellsOnlyItsSurvivorsOfTheExits) {
    Rt().Scenes().LoadScene("phys_drop", LoadMode::Single);
    Frames(1);
    Box("Sensor", {0, 0, 0}, {40, 40, 40}, true);
    GameObject& keeper = Box("Keeper", {0, 0, 0}, {40, 40, 40}, true);
    // Both big triggers hold the ball and also overlap each other, but only the keeper is taken
    // out of the fate of the loaded scene.
    Rt().Scenes().MarkPersistent(keeper);
    Frames(1);
    ASSERT_EQ(CountHooks("Sensor:TriggerEnter:Ball"), 1);
    ASSERT_EQ(CountHooks("Keeper:TriggerEnter:Ball"), 1);
    g_hooks.clear();

    Rt().Scenes().UnloadScene("phys_drop");
    Frames(2);
    EXPECT_EQ(CountHooks("Keeper:TriggerExit:Ball"), 1);
    // Two triggers form a pair as well, so the keeper loses the sensor along with the ball.
    EXPECT_EQ(CountHooks("Keeper:TriggerExit:Sensor"), 1);
    // rfind with start 0 can match only at the beginning, so this demands that no object of the
    // unloaded scene recorded a hook.
    for (const std::string& hook : g_hooks) EXPECT_EQ(hook.rfind("Keeper:", 0), 0u) << hook;
}
