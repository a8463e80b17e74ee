/*
 * Drives the behavior tree component through starting, disabling, pausing, restarting, resetting
 * and destruction, and reads the effect from the hook log and the component's status. Some calls
 * act at once, such as a restart ending the running task, while the new start is logged on the
 * following tick; the tests place their frames to tell the two apart. Waits are measured by
 * counting the frames until the tree stops running. A task that changes its own tree during an
 * update shows which changes are held back until the tick is over.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace engine;
using bt_test::Hooks;

namespace {

bool Ran(const std::string& hook) { return std::find(Hooks().begin(), Hooks().end(), hook) != Hooks().end(); }

int Count(const std::string& hook) { return static_cast<int>(std::count(Hooks().begin(), Hooks().end(), hook)); }

// Never finishes by itself, so an end logged for "walk" comes from outside the task.
const std::string RUNNING = R"({"type": "TestProbe", "tag": "walk", "result": "running"})";

class LifecycleTest : public bt_test::BtTest {
protected:
    // Frames until the tree finishes, at most `limit`; how many it took.
    int FramesUntilDone(BehaviorTree& tree, int limit = 600) {
        // The count includes the tick that finished the tree, so a tree done on its first tick
        // gives 1. The -1 for running out of frames lies below each expected length and fails the
        // caller's check.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!tree.IsRunning()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(LifecycleTest, TheStartedNoticeReachesAListenerAddedAfterTheTreeStarted) {
    BehaviorTree& tree = Animal(Tree(RUNNING));
    ASSERT_TRUE(tree.IsRunning());
    int heard = 0;
    const int id = tree.AddStartListener([&](BehaviorTree&) { ++heard; });
    // No frame has run since the listener was added, so the call came from adding it to a running
    // tree.
    EXPECT_EQ(heard, 1);

    tree.DisableBehavior();
    tree.EnableBehavior();
    EXPECT_EQ(heard, 2);
    tree.RemoveStartListener(id);
    tree.DisableBehavior();
    tree.EnableBehavior();
    EXPECT_EQ(heard, 2);
}

TEST_F(LifecycleTest, DisablingEndsTheRunningTasksAndEnablingStartsAgain) {
    BehaviorTree& tree = Animal(Tree(RUNNING));
    Frames(2);
    tree.SetEnabled(false);
    EXPECT_TRUE(Ran("walk:end"));
    EXPECT_FALSE(tree.IsRunning());
    Frames(2);
    // Both updates date from before the component was disabled; the two frames after it added
    // none.
    EXPECT_EQ(Count("walk:update"), 2);
    tree.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Count("walk:start"), 2);

    tree.Restart();
    // Checked before the next frame: the restart itself ends the old run, and the third start is
    // logged by the tick that follows.
    EXPECT_EQ(Count("walk:end"), 2);
    Frames(1);
    EXPECT_EQ(Count("walk:start"), 3);
}

TEST_F(LifecycleTest, TheComponentsFlagsChooseWhenTheTreeRuns) {
    GameObject& dog = Rt().CreateObject("Dog");
    auto& tree = dog.AddComponent<BehaviorTree>();
    // The flags are set before the asset, because giving an enabled component a tree can start it
    // right there.
    tree.SetStartWhenEnabled(false);
    tree.SetPauseWhenDisabled(true);
    tree.SetRestartWhenComplete(true);
    // "sniff" keeps its default result of success, so one tick passes through it and leaves "walk"
    // running, ready to be paused.
    tree.SetAsset(Tree(R"({"type": "Sequence", "children": [{"type": "TestProbe", "tag": "sniff"}, )" + RUNNING + "]}"));
    Frames(2);
    EXPECT_FALSE(Ran("sniff:start"));
    tree.EnableBehavior();
    Frames(1);
    tree.SetEnabled(false);
    EXPECT_TRUE(Ran("walk:pause"));
    EXPECT_TRUE(tree.IsPaused());
    tree.SetEnabled(true);
    EXPECT_FALSE(tree.IsPaused());

    Hooks().clear();
    tree.SetAsset(Tree(R"({"type": "TestProbe", "tag": "sniff"})"));
    tree.EnableBehavior();
    Frames(3);
    // A single probe finishes in each tick and the tree starts over when complete, hence three
    // ends in three frames.
    EXPECT_EQ(Count("sniff:end"), 3);
}

TEST_F(LifecycleTest, PausingKeepsTheTasksAndTellsThem) {
    BehaviorTree& tree = Animal(Tree(RUNNING));
    Frames(1);
    tree.Pause();
    Frames(3);
    EXPECT_EQ(Count("walk:update"), 1);
    EXPECT_TRUE(Ran("walk:pause"));
    EXPECT_FALSE(Ran("walk:end"));
    tree.Resume();
    Frames(1);
    EXPECT_TRUE(Ran("walk:resume"));
    EXPECT_EQ(Count("walk:update"), 2);
    // Still one start: resuming carries on with the same run.
    EXPECT_EQ(Count("walk:start"), 1);
}

TEST_F(LifecycleTest, WaitsCountScaledTimeAndOnlyOneCountsPausedTime) {
    const auto waitFrames = [&](const std::string& type, bool pause) {
        BehaviorTree& tree = Animal(Tree(R"({"type": ")" + type + R"(", "waitTime": 0.5})"));
        if (pause) {
            Frames(6);
            tree.Pause();
            Frames(60);
            tree.Resume();
        }
        // Counts only the frames after the resume; the six before the pause and the 60 during it
        // are left out.
        const int frames = FramesUntilDone(tree);
        Release(tree);
        return frames;
    };
    // The first tick starts the wait, so half a second at 60 frames a second ends on the 31st.
    EXPECT_NEAR(waitFrames("Wait", false), 31, 1);
    EXPECT_NEAR(waitFrames("UnpausedWait", false), 31, 1);
    // "Wait" goes on counting through the pause. Sixty paused frames are a full second, longer
    // than the half second asked for, so the first tick after the resume ends it. "UnpausedWait"
    // has used only its six frames before the pause, which leaves about 31 - 6 = 25.
    EXPECT_EQ(waitFrames("Wait", true), 1);
    EXPECT_NEAR(waitFrames("UnpausedWait", true), 25, 1);

    Rt().GetTime().SetTimeScale(0.5f);
    // At half speed a frame adds half as much time, so the wait needs 60 frames after the first
    // tick.
    EXPECT_NEAR(waitFrames("Wait", false), 61, 1);
}

TEST_F(LifecycleTest, ARandomWaitDrawsItsLengthFromTheRange) {
    BehaviorTreeAsset* asset = Tree(R"({"type": "Wait", "randomWait": true, "randomWaitMin": 0.25, "randomWaitMax": 1})");
    std::vector<int> lengths;
    for (int i = 0; i < 6; ++i) {
        BehaviorTree& tree = Animal(asset);
        lengths.push_back(FramesUntilDone(tree));
        Release(tree);
    }
    for (int frames : lengths) {
        // A quarter of a second is 15 frames and a whole one 60, plus the tick that starts the
        // wait; the lower bound allows one frame of rounding.
        EXPECT_GE(frames, 15);
        EXPECT_LE(frames, 61);
    }
    // Equal extremes would mean that all six trees waited the same length, as if it were drawn
    // once for the asset.
    EXPECT_NE(*std::min_element(lengths.begin(), lengths.end()), *std::max_element(lengths.begin(), lengths.end()));
}

TEST_F(LifecycleTest, ATaskThatThrowsFailsLogsOnceAndTheTreeGoesOn) {
    BehaviorTree& tree = Animal(Tree(R"({"type": "Repeater", "repeatForever": true, "child": {"type": "Selector", "children": [
        {"type": "TestProbe", "name": "Chew", "tag": "chew", "throws": true},
        {"type": "TestProbe", "tag": "sleep", "result": "success"}]}})"));
    // Capturing begins after the tree is loaded, so the count covers what the ticks log.
    platform::test::LogCapture log;
    Frames(5);
    EXPECT_EQ(Count("chew:update"), 5);
    EXPECT_EQ(Count("sleep:end"), 5);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    // The path uses a node's name where it has one and its type otherwise, so only "Chew" differs
    // from its type. Five throws give this one warning.
    EXPECT_TRUE(log.Contains("Pet: trees/case0.json: Repeater/Selector/Chew: the probe broke"));
    EXPECT_TRUE(tree.IsRunning());
}

TEST_F(LifecycleTest, ResetHooksPutTheInputsBackAndTheTreeKeepsItsVariables) {
    BehaviorTree& tree = Animal(Tree(R"({"type": "TestProbe", "tag": "sit", "result": "running"})",
                                     R"([{"name": "Tricks", "type": "SharedInt", "value": 3}])"));
    Frames(1);
    // The reset turns the probe's result from "running" to "success", which is why the run after
    // the restart can finish.
    tree.ResetTaskValues();
    EXPECT_TRUE(Ran("sit:reset"));
    tree.Restart();
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(*tree.GetVariableValue<int>("Tricks"), 3);
}

TEST_F(LifecycleTest, ATreeWithoutAnAssetOrDestroyedMidRunIsQuiet) {
    GameObject& stray = Rt().CreateObject("Stray");
    auto& empty = stray.AddComponent<BehaviorTree>();
    empty.EnableBehavior();
    empty.SendEvent("Anything", 1);
    empty.SetVariableValue("Speed", 1.0f);
    Frames(1);
    EXPECT_FALSE(empty.IsRunning());

    BehaviorTree& tree = Animal(Tree(RUNNING));
    Frames(1);
    Rt().Destroy(tree.Owner());
    Frames(1);
    // Reads the log and not `tree`, whose object has been destroyed by now.
    EXPECT_TRUE(Ran("walk:end"));
}

namespace {

// Stops, restarts or swaps its own tree from inside its update, as game tasks may.
class TestSelfChange : public Action {
public:
    static void Describe(TypeBuilder<TestSelfChange>& t) { t.Field("change", &TestSelfChange::_change); }
    TaskStatus OnUpdate() override {
        Hooks().push_back("change:" + _change.Value());
        if (_change.Value() == "stop") Tree().DisableBehavior();
        if (_change.Value() == "restart") Tree().Restart();
        if (_change.Value() == "swap") Tree().SetAsset(nullptr);
        // Reports running whatever it asked for, so an end of the tree is due to the requested
        // change and not to this result.
        return TaskStatus::Running;
    }

private:
    SharedString _change;
};


}  // namespace

TEST_F(LifecycleTest, ATaskThatChangesItsOwnTreeHasItDoneAfterTheTick) {
    // Needed before the loop, as loading refuses a task type that isn't registered.
    RegisterType<TestSelfChange>("TestSelfChange");
    for (const std::string change : {"stop", "restart", "swap"}) {
        Hooks().clear();
        BehaviorTree& tree = Animal(Tree(R"({"type": "Parallel", "children": [{"type": "TestSelfChange", "change": ")" + change +
                                         R"("}, )" + RUNNING + "]}"));
        Frames(1);
        EXPECT_TRUE(Ran("walk:update")) << change;  // the sibling still ran in that tick
        // "walk" comes after the changing task in the parallel, so its update shows that the tick
        // was completed, and its end that the change was then applied. A restart ends it as well
        // but leaves the tree running.
        EXPECT_TRUE(Ran("walk:end")) << change;
        EXPECT_EQ(tree.IsRunning(), change == "restart") << change;
        EXPECT_EQ(tree.Asset() == nullptr, change == "swap") << change;
        Release(tree);
    }
}
