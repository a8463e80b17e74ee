/*
 * Runs the navigation components inside a live runtime and checks what a game would see: baked
 * ground, agent movement, obstacles, area masks and agent types. The tests share one fixture,
 * which loads a named scene, steps frames by hand and looks up objects by path. Most changes are
 * followed by a frame before the result is read, because the tests check the state the engine
 * reaches after its update. Trigger events travel through a global log that the fixture empties
 * for each test.
 */
#include "engine/content/LoadContext.h"
#include "engine/nav/NavAreaMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Entries read "owner:Enter:other" or "owner:Exit:other", in the order the hooks fire, so a test
// can compare the whole sequence at once.
std::vector<std::string> g_hooks;

class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { g_hooks.push_back(Owner().Name() + ":Enter:" + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { g_hooks.push_back(Owner().Name() + ":Exit:" + other.Owner().Name()); }
};

// Distance on the ground plane; y is left out so that a height offset of the transform doesn't
// count as a miss.
float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavComponentsTest : public testing_support::RuntimeTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this clears events left by the
    // previous one.
    NavComponentsTest() {
        Rt().GetTime().SetFixedDeltaTime(1.0f / 60.0f);
        g_hooks.clear();
    }

    void Load(const std::string& scene, LoadMode mode = LoadMode::Single) {
        Rt().Scenes().LoadScene(scene, mode);
        Frames(1);
    }

    GameObject& Find(const std::string& path) {
        GameObject* found = Rt().Scenes().FindObject(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    NavMeshAgent& Walker() { return *Find("Walker").GetComponent<NavMeshAgent>(); }

    // Frames until the agent stands at its destination; false if it never does.
    bool WalkUntilArrived(NavMeshAgent& agent, float* maxZ = nullptr, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            const Vector3 at = agent.GetTransform().Position();
            if (maxZ) *maxZ = std::max(*maxZ, at.z);
            if (!agent.PathPending() && agent.HasPath() && agent.RemainingDistance() < 0.05f) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(NavComponentsTest, ASceneWithGroundIsBakedBeforeItsCallback) {
    bool bakedInCallback = false;
    // The flag starts false, so a callback that never runs fails the test just like a missing
    // bake.
    Rt().Scenes().LoadScene("nav_room", LoadMode::Single, [&](Scene&) {
        bakedInCallback = NavMesh::IsBaked() && NavMesh::SamplePosition({3, 0.5f, 3}, 1.0f).has_value();
    });
    Frames(1);
    EXPECT_TRUE(bakedInCallback);

    // The surface's layer mask leaves the crate (Default) out: the floor under it is walkable.
    const auto underCrate = NavMesh::SamplePosition({-7, 0, -7}, 0.3f);
    ASSERT_TRUE(underCrate);
    EXPECT_NEAR(underCrate->position.y, 0.0f, 0.05f);
    // The agent's own capsule is not baked either.
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, 0.3f));
    EXPECT_TRUE(Walker().IsOnNavMesh());
}

TEST_F(NavComponentsTest, AdditiveScenesAddTheirGroundAndUnloadingTakesItAway) {
    Load("nav_room");
    // Far from the room, so with a radius of 1 only the annex's own ground can answer here.
    const Vector3 annex{100, 0, 100};
    EXPECT_FALSE(NavMesh::SamplePosition(annex, 1.0f));
    Load("nav_annex", LoadMode::Additive);
    EXPECT_TRUE(NavMesh::SamplePosition(annex, 1.0f));
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, 1.0f));

    Rt().Scenes().UnloadScene("nav_annex");
    Frames(1);
    EXPECT_FALSE(NavMesh::SamplePosition(annex, 1.0f));
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, 1.0f));

    // A scene with nothing to walk on leaves no mesh behind.
    Load("phys_drop");
    EXPECT_FALSE(NavMesh::IsBaked());
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 1.0f));
}

TEST_F(NavComponentsTest, AgentWalksAroundTheWallArrivesAndEntersATrigger) {
    Load("nav_room");
    // Added before the walk starts so the first contact is logged.
    Find("Pad").AddComponent<TriggerLog>();
    NavMeshAgent& agent = Walker();
    EXPECT_EQ(agent.AgentTypeId(), 0);
    EXPECT_EQ(agent.AreaMask(), NavMesh::AreaMask("Walkable", "House"));
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // No frame has run since the request, so the path must still be waiting.
    EXPECT_TRUE(agent.PathPending());

    float maxZ = 0.0f;
    ASSERT_TRUE(WalkUntilArrived(agent, &maxZ));
    EXPECT_LT(Horizontal(agent.GetTransform().Position(), {5, 0, 0}), 0.1f);
    // The straight line from the start at (-5, 0, 0) to the goal stays at z = 0, so only a detour
    // can exceed 6.
    EXPECT_GT(maxZ, 6.0f);  // through the gap past the wall's end
    // Comparing the whole log also rules out a repeated Enter or an early Exit while the agent
    // stands on the pad.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Pad:Enter:Walker"}));

    // Off and on again, it starts from where its transform was put meanwhile.
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({-3, 0, 3});
    agent.SetEnabled(true);
    Frames(1);
    EXPECT_LT(Horizontal(agent.GetTransform().Position(), {-3, 0, 3}), 0.05f);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Pad:Enter:Walker", "Pad:Exit:Walker"}));
}

TEST_F(NavComponentsTest, TransformMovedByCodeWarpsAndMoveStaysOnTheMesh) {
    Load("nav_room");
    NavMeshAgent& agent = Walker();
    agent.GetTransform().SetPosition({-4, 0, 4});
    Frames(1);
    EXPECT_LT(Horizontal(agent.NextPosition(), {-4, 0, 4}), 0.05f);

    // From z = 4 this asks for z = 34; the agent has to end between 8 and 10. The position is read
    // without a frame in between, so Move must act at once.
    agent.Move({0, 0, 30});  // into the outer edge, not through it
    const Vector3 at = agent.GetTransform().Position();
    EXPECT_LT(at.z, 10.0f);
    EXPECT_GT(at.z, 8.0f);

    // With position updates off, agent and transform part ways: the warp shows in NextPosition
    // while the transform keeps exactly its old value.
    agent.SetUpdatePosition(false);
    agent.Warp({-4, 0, -4});
    Frames(1);
    EXPECT_LT(Horizontal(agent.NextPosition(), {-4, 0, -4}), 0.05f);
    EXPECT_EQ(agent.GetTransform().Position(), at);
}

TEST_F(NavComponentsTest, ObstacleBlocksThePathWhileEnabled) {
    Load("nav_room");
    auto& gate = *Find("World/Gate").GetComponent<NavMeshObstacle>();
    const Vector3 from{-5, 0, 0}, to{5, 0, 0};
    // Baseline with the gate still disabled; without it, Partial below could not be blamed on the
    // obstacle.
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Complete);

    gate.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Partial);

    // Moved out of the gap, it frees the way again.
    gate.GetTransform().SetPosition({0, 1, -20});
    Frames(1);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Complete);

    // Back at z = 8, in the gap, so the blocking must return after having been lifted.
    gate.GetTransform().SetPosition({0, 1, 8});
    Frames(1);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Partial);
    gate.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Complete);
}

TEST_F(NavComponentsTest, SamplePositionAreasAndAgentTypes) {
    Load("nav_room");
    const auto kitchen = NavMesh::SamplePosition({7, 0.2f, -7}, 0.5f);
    ASSERT_TRUE(kitchen);
    EXPECT_EQ(kitchen->area, NavMesh::GetAreaFromName("House"));
    // Same point and radius as above, but the mask excludes the only area within reach.
    EXPECT_FALSE(NavMesh::SamplePosition({7, 0.2f, -7}, 0.5f, NavMesh::AreaMask("Walkable")));
    // The floor is 5 units below and the radius is 1, so nothing is found.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, 1.0f));

    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("House"), 3);
    EXPECT_EQ(NavMesh::GetAreaFromName("Garden Path"), -1);
    EXPECT_EQ(NavMesh::GetAreaMask("Garden Path"), 0u);
    // An unknown name adds no bit: House is area 3, giving 1 << 3 = 8, and "Garden Path" leaves
    // that unchanged.
    EXPECT_EQ(NavMesh::AreaMask("House", "Garden Path"), 1u << 3);

    EXPECT_EQ(NavMesh::GetAgentTypeId("Humanoid"), 0);
    EXPECT_EQ(NavMesh::GetAgentTypeId("Hamster"), 1);
    EXPECT_EQ(NavMesh::GetAgentTypeId("Dragon"), -1);
    EXPECT_EQ(NavMesh::GetAgentTypeId(""), -1);
}

TEST_F(NavComponentsTest, AreaMasksReadBitsAndNamesAndRefuseUnknownAreas) {
    const auto read = [](const std::string& text) {
        LoadContext ctx("scenes/test.json", nullptr);
        NavAreaMask mask;
        Codec<NavAreaMask>::Get().read(&mask, Json::parse(text), ctx);
        return mask.bits;
    };
    EXPECT_EQ(read("-1"), NAV_ALL_AREAS);
    // 9 is 1 + 8, bits 0 and 3: the same mask as the list of names below.
    EXPECT_EQ(read("9"), 9u);
    EXPECT_EQ(read(R"(["Walkable", "House"])"), 0b1001u);
    try {
        // One unknown name rejects the whole list even though House is valid, unlike
        // NavMesh::AreaMask, which ignores it.
        read(R"(["House", "Moat"])");
        // Reached only if read returns normally; without it, a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "an unknown area was read";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown navigation area \"Moat\""), std::string::npos);
    }
}
