/*
 * Runs movement tasks in a loaded scene and compares the tree's result with where the objects
 * really end up. Each task gives its destination once in OnStart and then polls for arrival in
 * OnUpdate, so a test steps frames until the tree stops running. The fixture registers both task
 * types before any tree text can name them, and loads the scene before Walker() dereferences the
 * object it finds there.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/bt/tasks/NavMovement.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Walks to `target` and succeeds there; fails when the point is off the mesh.
class TestGoTo : public NavMovement {
public:
    static void Describe(TypeBuilder<TestGoTo>& t) { t.Base<NavMovement>().Field("target", &TestGoTo::_target); }

    void OnStart() override {
        NavMovement::OnStart();
        // && skips SetDestination when the point has no mesh nearby. The result is kept because
        // OnStart returns nothing; OnUpdate turns it into Failure.
        _accepted = SamplePosition(_target.Value()) && SetDestination(_target.Value());
    }
    TaskStatus OnUpdate() override {
        if (!_accepted) return TaskStatus::Failure;
        return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    SharedVector3 _target;
    bool _accepted = false;
};

// Sends every agent of the group to `target`; succeeds when all are there.
class TestGroupGoTo : public NavGroupMovement {
public:
    static void Describe(TypeBuilder<TestGroupGoTo>& t) {
        t.Base<NavGroupMovement>().Field("target", &TestGroupGoTo::_target);
    }

    void OnStart() override {
        NavGroupMovement::OnStart();
        // Spreads the agents along x so that they don't compete for one spot: with target x = 3,
        // agent 0 goes to 3 and agent 1 to 4.5.
        for (size_t i = 0; i < AgentCount(); ++i) SetDestination(i, _target.Value() + Vector3{1.5f * i, 0, 0});
    }
    TaskStatus OnUpdate() override {
        for (size_t i = 0; i < AgentCount(); ++i) {
            if (!HasArrived(i)) return TaskStatus::Running;
        }
        return TaskStatus::Success;
    }

private:
    SharedVector3 _target;
};


// Leaves out y, so the height at which an object stands on the mesh doesn't count as distance.
float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavMovementTest : public bt_test::BtTest {
protected:
    NavMovementTest() {
        RegisterType<TestGoTo>("TestGoTo");
        RegisterType<TestGroupGoTo>("TestGroupGoTo");
        Rt().Scenes().LoadScene("nav_room", LoadMode::Single);
        Frames(1);
    }

    GameObject& Walker() { return *Rt().Scenes().FindObject("Walker"); }

    // Gives the 1-based frame in which the tree stopped, or -1 if it still runs after 600, so a
    // result above 0 means it finished.
    int FramesUntilDone(BehaviorTree& tree) {
        for (int i = 1; i <= 600; ++i) {
            Frames(1);
            if (!tree.IsRunning()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(NavMovementTest, AMovementTaskWalksItsAgentWithTheDefaultsAndArrives) {
    auto& tree = Walker().AddComponent<BehaviorTree>();
    tree.SetAsset(Tree(R"({"type": "TestGoTo", "target": [3, 0, 3]})"));
    Frames(1);
    const NavMeshAgent& agent = *Walker().GetComponent<NavMeshAgent>();
    // The JSON sets neither speed, so these are the task's defaults as applied to the agent.
    EXPECT_EQ(agent.Speed(), 10.0f);
    EXPECT_EQ(agent.AngularSpeed(), 120.0f);
    EXPECT_GT(FramesUntilDone(tree), 0);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    EXPECT_LE(Horizontal(Walker().GetTransform().Position(), {3, 0, 3}), 0.2f + 0.05f);
}

TEST_F(NavMovementTest, APointFarFromTheMeshIsRefusedAndAnOwnerWithoutAgentFailsOnce) {
    auto& tree = Walker().AddComponent<BehaviorTree>();
    tree.SetAsset(Tree(R"({"type": "TestGoTo", "target": [40, 0, 40]})"));
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Failure);

    platform::test::LogCapture log;
    // The Repeater may start its child several times, yet a single warning is expected.
    BehaviorTree& ghost = Animal(Tree(R"({"type": "Repeater", "count": 3, "child": {"type": "TestGoTo"}})"), "Ghost");
    Frames(4);
    EXPECT_EQ(ghost.ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("the owner has no NavMeshAgent"));
}

TEST_F(NavMovementTest, AGroupTaskMovesEveryAgentOfItsList) {
    GameObject& second = Rt().CreateObject("Second");
    second.GetTransform().SetPosition({-5, 0, 3});
    second.AddComponent<NavMeshAgent>();
    GameObject& boss = Rt().CreateObject("Boss");
    auto& tree = boss.AddComponent<BehaviorTree>();
    tree.SetAsset(Tree(R"({"type": "TestGroupGoTo", "agents": {"var": "Pack"}, "speed": 8, "target": [3, 0, 3]})",
                       R"([{"name": "Pack", "type": "SharedGameObjectList"}])"));
    // Boss has no agent and sits between the two that do. Second must still get index 1, hence x =
    // 4.5 below and not 6.
    tree.SetVariableValue("Pack", std::vector<Ref<GameObject>>{&Walker(), &boss, &second});
    // Restarting after the write lets OnStart see the filled list.
    tree.Restart();
    Frames(1);
    EXPECT_EQ(second.GetComponent<NavMeshAgent>()->Speed(), 8.0f);
    EXPECT_GT(FramesUntilDone(tree), 0);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    EXPECT_LE(Horizontal(Walker().GetTransform().Position(), {3, 0, 3}), 0.25f);
    EXPECT_LE(Horizontal(second.GetTransform().Position(), {4.5f, 0, 3}), 0.25f);
}
