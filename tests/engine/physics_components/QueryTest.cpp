/*
 * Checks what ray and overlap queries report: which collider, in what order, under which layers,
 * and with or without triggers. The fixture lines up three boxes on the x axis, each on a layer of
 * its own, so one ray from x = -10 can meet them all. Queries must also see transforms changed
 * since the last step, which is why several are made without running a frame. Layer pairs that
 * ignore each other and mesh colliders are covered at the end.
 */
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "platform/log/Log.h"
#include "tests/engine/physics_components/PhysicsTestSupport.h"
#include "tests/support/FixtureLayers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace engine;
namespace FixtureLayers = testing_support::FixtureLayers;
using namespace physics_test;

namespace {

class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        // Seen from x = -10, the near faces are the zone's at -3.5, the shelf's at -0.5 and the
        // wall's at 4.5. The zone is the only trigger.
        Box("Shelf", {0, 0, 0}).SetLayer(FixtureLayers::FURNITURE);
        Box("Wall", {5, 0, 0}, {1, 4, 4}).SetLayer(FixtureLayers::GROUND);
        Box("Zone", {-3, 0, 0}, {1, 1, 1}, true).SetLayer(FixtureLayers::TRIGGER);
        Frames(1);
    }
};

}  // namespace

TEST_F(QueryTest, RaycastNamesColliderAndObjectUnderTheMask) {
    const Vector3 origin{-10, 0, 0};
    // With the default arguments triggers count as hits, so the zone comes first.
    const auto nearest = Physics::Raycast(origin, Vector3::Right());
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->gameObject->Name(), "Zone");

    // The last argument leaves triggers out, so the ray passes the zone and stops at the shelf.
    const auto solid = Physics::Raycast(origin, Vector3::Right(), 100.0f, LayerMask::Everything(), false);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->gameObject->Name(), "Shelf");

    const auto wall = Physics::Raycast(origin, Vector3::Right(), 100.0f, LayerMask::GetMask("Ground"));
    ASSERT_TRUE(wall);
    GameObject* wallObject = Rt().Scenes().FindObject("Wall");
    EXPECT_EQ(wall->gameObject, wallObject);
    EXPECT_EQ(wall->collider, wallObject->GetComponent<BoxCollider>());
    // The wall has a collider but no Rigidbody, and the hit says so with null.
    EXPECT_EQ(wall->rigidbody, nullptr);
    // From -10 to the face at 4.5 is 14.5, and the normal points back against the ray.
    EXPECT_NEAR(wall->distance, 14.5f, 1e-4f);
    EXPECT_NEAR(wall->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(wall->normal.x, -1.0f, 1e-4f);

    // A length of 12 ends at x = 2, short of the wall.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Right(), 12.0f, LayerMask::GetMask("Ground")));
    // No object here is on the Pet layer, and the unknown name adds nothing to the mask.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Right(), 100.0f, LayerMask::GetMask("Pet", "NoSuchLayer")));

    // The hits come sorted from near to far, triggers included.
    const auto all = Physics::RaycastAll(origin, Vector3::Right());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->Name(), "Zone");
    EXPECT_EQ(all[1].gameObject->Name(), "Shelf");
    EXPECT_EQ(all[2].gameObject->Name(), "Wall");
}

TEST_F(QueryTest, QueriesSeeThisFramesMovesAndOverlapsFindColliders) {
    // Moved without a step in between: the query pushes it first.
    Rt().Scenes().FindObject("Shelf")->GetTransform().SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({-10, 0, 0}, Vector3::Right(), 100.0f, LayerMask::GetMask("Furniture")));
    const auto down = Physics::Raycast({0, 20, 0}, Vector3::Down());
    ASSERT_TRUE(down);
    EXPECT_EQ(down->gameObject->Name(), "Shelf");

    // A parent moved after that query: the next query sees the shelf where the parent took it.
    Transform& rack = Rt().CreateObject("Rack").GetTransform();
    // The rack stands at the origin, so taking it as parent leaves the shelf at (0, 10, 0).
    Rt().Scenes().FindObject("Shelf")->GetTransform().SetParent(&rack);
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down()));
    // Only the rack's transform is touched. The shelf's body must still follow to z = 10, so the
    // old column is empty and the new one holds it.
    rack.SetPosition({0, 0, 10});
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::Down(), 100.0f, LayerMask::GetMask("Furniture")));
    const auto moved = Physics::Raycast({0, 20, 10}, Vector3::Down());
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->gameObject->Name(), "Shelf");
    rack.SetPosition({0, 0, 0});

    // The sphere reaches from x = 3 to 5 and so touches only the wall, whose near face is at 4.5.
    const auto around = Physics::OverlapSphere({4, 0, 0}, 1.0f);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->Owner().Name(), "Wall");
    // The zone is the only thing at this place: leaving triggers out finds nothing, the default
    // finds one.
    EXPECT_TRUE(Physics::OverlapBox({-3, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), LayerMask::Everything(), false)
                    .empty());
    EXPECT_EQ(Physics::OverlapBox({-3, 0, 0}, {0.5f, 0.5f, 0.5f}).size(), 1u);
}

TEST_F(QueryTest, LayerMatrixStopsTriggersBetweenIgnoredLayers) {
    // The rule is set in one order and read back in the other, since it holds for the pair and not
    // for a direction.
    Physics::IgnoreLayerCollision(FixtureLayers::TRIGGER, FixtureLayers::PET);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(FixtureLayers::PET, FixtureLayers::TRIGGER));
    GameObject& pet = Ball("Pet", {-3, 0, 0});
    // The layer is set before the first step with this ball, so no pair forms under the layer it
    // was created with.
    pet.SetLayer(FixtureLayers::PET);
    GameObject& item = Ball("Item", {-3, 0, 0.2f});
    item.SetLayer(FixtureLayers::ITEM);
    Frames(1);
    // Pet and Item both sit in the zone, and only the item's pair is reported. The two balls
    // overlap too, but neither is a trigger.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Zone:TriggerEnter:Item", "Item:TriggerEnter:Zone"}));
}

TEST_F(QueryTest, MeshCollidersComeFromPrimitivesAndObjFiles) {
    GameObject& plane = Rt().CreateObject("Plane");
    plane.GetTransform().SetPosition({0, -5, 0});
    plane.AddComponent<MeshCollider>().SetMesh("Plane");

    const std::string file = testing::TempDir() + "ramp.obj";
    // One four-sided face, with OBJ vertex numbers starting at 1. It rises from y = 0 at z = 0 to
    // y = 2 at z = 10.
    std::ofstream(file) << "# a ramp\nv 20 0 0\nv 30 0 0\nv 30 2 10\nv 20 2 10\nf 1 2 3 4\n";
    GameObject& ramp = Rt().CreateObject("Ramp");
    ramp.AddComponent<MeshCollider>().SetMesh(file);

    // The point (2, 2) in x and z lies clear of the three fixture boxes, so nothing above the
    // plane catches the ray.
    const auto onPlane = Physics::Raycast({2, 0, 2}, Vector3::Down());
    ASSERT_TRUE(onPlane);
    EXPECT_EQ(onPlane->gameObject, &plane);
    EXPECT_NEAR(onPlane->point.y, -5.0f, 1e-4f);
    // Halfway along the ramp, at z = 5, the surface is at 2 * 5 / 10 = 1.
    const auto onRamp = Physics::Raycast({25, 5, 5}, Vector3::Down());
    ASSERT_TRUE(onRamp);
    EXPECT_EQ(onRamp->gameObject, &ramp);
    EXPECT_NEAR(onRamp->point.y, 1.0f, 1e-4f);
    std::remove(file.c_str());

    // A mesh that cannot be had is logged and leaves no body.
    std::vector<std::string> lines;
    const auto previous = platform::Log::SetSink([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    GameObject& broken = Rt().CreateObject("Broken");
    auto& missing = broken.AddComponent<MeshCollider>();
    missing.SetMesh("meshes/none.obj");
    // The sink writes into a local vector, so the previous one goes back as soon as the call under
    // test is done.
    platform::Log::SetSink(previous);
    EXPECT_TRUE(missing.Body().IsNull());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Broken"), std::string::npos);
}
