/*
 * Runs small trees of probe tasks and judges the composites and decorators by the tree's final
 * status and by the hooks the probes logged. The helpers build the JSON for a node as text, so
 * they nest freely: one helper's output is a child of another. The table tests clear the hook list
 * before each case and release the tree after it, since the list is shared and a tree left alive
 * would go on logging. Timing is counted in frames, with variables changed between frames to see
 * what the next tick does.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace engine;
using bt_test::Hooks;

namespace {

// The tag and result are pasted in without escaping, so they must not hold quotes or backslashes.
std::string Probe(const std::string& tag, const std::string& result) {
    return R"({"type": "TestProbe", "tag": ")" + tag + R"(", "result": ")" + result + R"("})";
}

// `extra` lands right after the type's closing quote, so a value that isn't empty has to begin
// with a comma. With no extra, "Sequence" and children A and B give {"type": "Sequence",
// "children": [A, B]}.
std::string Branch(const std::string& type, const std::vector<std::string>& children, const std::string& extra = "") {
    std::string list;
    for (const std::string& child : children) list += (list.empty() ? "" : ", ") + child;
    return R"({"type": ")" + type + "\"" + extra + R"(, "children": [)" + list + "]}";
}

std::string Decorate(const std::string& type, const std::string& child, const std::string& extra = "") {
    return R"({"type": ")" + type + "\"" + extra + R"(, "child": )" + child + "}";
}

bool Ran(const std::string& hook) { return std::find(Hooks().begin(), Hooks().end(), hook) != Hooks().end(); }

class CompositeTest : public bt_test::BtTest {};

}  // namespace

TEST_F(CompositeTest, CompositesFinishAsTheirChildrenSay) {
    struct Case {
        std::string type;
        std::vector<std::string> results;
        TaskStatus expected;
        std::vector<std::string> notRun;
    };
    // `notRun` proves the early stop: in the second row c1 fails, so the sequence is over and c2
    // must not have started. The parallel rows with a "running" child show that one deciding
    // result finishes the composite while a sibling is still busy.
    const std::vector<Case> cases = {
        {"Sequence", {"success", "success"}, TaskStatus::Success, {}},
        {"Sequence", {"success", "failure", "success"}, TaskStatus::Failure, {"c2:start"}},
        {"Selector", {"failure", "success", "failure"}, TaskStatus::Success, {"c2:start"}},
        {"Selector", {"failure", "failure"}, TaskStatus::Failure, {}},
        {"Parallel", {"success", "success"}, TaskStatus::Success, {}},
        {"Parallel", {"running", "failure"}, TaskStatus::Failure, {}},
        {"ParallelSelector", {"running", "success"}, TaskStatus::Success, {}},
        {"ParallelSelector", {"failure", "failure"}, TaskStatus::Failure, {}},
    };
    for (const Case& c : cases) {
        Hooks().clear();
        std::vector<std::string> children;
        // Tags follow the child's position, c0, c1 and so on, which is what the `notRun` entries
        // refer to.
        for (size_t i = 0; i < c.results.size(); ++i) children.push_back(Probe("c" + std::to_string(i), c.results[i]));
        BehaviorTree& tree = Animal(Tree(Branch(c.type, children)));
        Frames(1);
        EXPECT_EQ(tree.ExecutionStatus(), c.expected) << c.type << " " << c.results.size();
        EXPECT_FALSE(tree.IsRunning()) << c.type;
        for (const std::string& hook : c.notRun) EXPECT_FALSE(Ran(hook)) << c.type << " ran " << hook;
        Release(tree);
    }
}

TEST_F(CompositeTest, AParallelEndsItsRunningChildrenWhenOneFails) {
    // The short wait puts the failure off. At 60 frames a second 0.1 seconds is about six frames
    // after the tick that starts the wait, so nothing has failed after three frames and "trip" has
    // failed by the eighth.
    Animal(Tree(Branch("Parallel", {Probe("walk", "running"), Probe("look", "running"),
                                  R"({"type": "Sequence", "children": [{"type": "Wait", "waitTime": 0.1}, )" +
                                      Probe("trip", "failure") + "]}"})));
    Frames(3);
    EXPECT_TRUE(Ran("walk:update") && Ran("look:update"));
    EXPECT_FALSE(Ran("walk:end"));
    Frames(5);
    EXPECT_TRUE(Ran("trip:end"));
    EXPECT_TRUE(Ran("walk:end"));
    EXPECT_TRUE(Ran("look:end"));
}

TEST_F(CompositeTest, RandomCompositesShuffleWithTheSeededSource) {
    // With each child failing, the selector has to try all four, so every run logs a complete
    // order.
    BehaviorTreeAsset* asset = Tree(Branch("RandomSelector", {Probe("a", "failure"), Probe("b", "failure"),
                                                            Probe("c", "failure"), Probe("d", "failure")}));
    const auto orders = [&](uint64_t seed) {
        // Seeding comes before the tree is created, so that whatever it draws follows from the
        // seed alone.
        Rt().GetRandom().SetSeed(seed);
        Hooks().clear();
        BehaviorTree& tree = Animal(asset);
        for (int i = 0; i < 8; ++i) {
            tree.Restart();
            Frames(1);
        }
        Release(tree);
        std::vector<std::string> starts;
        for (const std::string& hook : Hooks()) {
            // Keeps the one-letter tag of each start: eight runs of four children make 32 entries.
            if (hook.ends_with(":start")) starts.push_back(hook.substr(0, 1));
        }
        return starts;
    };
    const std::vector<std::string> first = orders(7);
    EXPECT_EQ(first, orders(7));
    EXPECT_NE(first, orders(8));
    std::set<std::vector<std::string>> distinct;
    // Cuts the log into groups of four, one group per run; the bound on `i` keeps the end iterator
    // inside the vector. More than one distinct group means the order is drawn again between runs,
    // not once per tree.
    for (size_t i = 0; i + 4 <= first.size(); i += 4) distinct.insert({first.begin() + i, first.begin() + i + 4});
    EXPECT_GT(distinct.size(), 1u);
}

TEST_F(CompositeTest, RandomSequenceRunsEveryChildOnce) {
    BehaviorTree& tree = Animal(Tree(Branch("RandomSequence", {Probe("a", "success"), Probe("b", "success"),
                                                             Probe("c", "success")})));
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    // No child fails, so nothing cuts the sequence short and three ends are due, whatever the
    // order.
    EXPECT_EQ(std::count_if(Hooks().begin(), Hooks().end(), [](const std::string& h) { return h.ends_with(":end"); }), 3);
}

TEST_F(CompositeTest, DecoratorsShapeTheirChildsResult) {
    struct Case {
        std::string tree;
        int frames;
        TaskStatus expected;
        int childRuns;
    };
    // The frame counts leave room to see a decorator stop. A repeater with a count of 3 gets five
    // frames yet runs its child three times, whereas the one that repeats forever runs it once a
    // frame, six times in six.
    const std::vector<Case> cases = {
        {Decorate("Inverter", Probe("c", "success")), 1, TaskStatus::Failure, 1},
        {Decorate("Inverter", Probe("c", "failure")), 1, TaskStatus::Success, 1},
        {Decorate("ReturnSuccess", Probe("c", "failure")), 1, TaskStatus::Success, 1},
        {Decorate("ReturnFailure", Probe("c", "success")), 1, TaskStatus::Failure, 1},
        {Decorate("Repeater", Probe("c", "success"), R"(, "count": 3)"), 5, TaskStatus::Success, 3},
        {Decorate("Repeater", Probe("c", "failure"), R"(, "count": 3, "endOnFailure": true)"), 5, TaskStatus::Failure, 1},
        {Decorate("Repeater", Probe("c", "failure"), R"(, "repeatForever": true)"), 6, TaskStatus::Running, 6},
        {Decorate("UntilSuccess", Probe("c", "failure")), 4, TaskStatus::Running, 4},
        {Decorate("UntilFailure", Probe("c", "failure")), 4, TaskStatus::Failure, 1},
    };
    for (const Case& c : cases) {
        Hooks().clear();
        BehaviorTree& tree = Animal(Tree(c.tree));
        Frames(c.frames);
        EXPECT_EQ(tree.ExecutionStatus(), c.expected) << c.tree;
        EXPECT_EQ(std::count(Hooks().begin(), Hooks().end(), "c:end"), c.childRuns) << c.tree;
        Release(tree);
    }
}

TEST_F(CompositeTest, CooldownFailsUntilItsTimeHasPassed) {
    // Half a second is about 30 frames. "bark" runs on the first frame and the selector falls
    // through to "sniff" on the other 19 of the first 20. The next 20 frames pass the end of the
    // cooldown once, which gives the second bark.
    const std::string choice = Branch("Selector", {Decorate("Cooldown", Probe("bark", "success"), R"(, "duration": 0.5)"),
                                                 Probe("sniff", "success")});
    Animal(Tree(Decorate("Repeater", choice, R"(, "repeatForever": true)")));
    Frames(20);
    EXPECT_EQ(std::count(Hooks().begin(), Hooks().end(), "bark:end"), 1);
    EXPECT_EQ(std::count(Hooks().begin(), Hooks().end(), "sniff:end"), 19);
    Frames(20);
    EXPECT_EQ(std::count(Hooks().begin(), Hooks().end(), "bark:end"), 2);
}

TEST_F(CompositeTest, ConditionalEvaluatorEndsItsChildWhenTheConditionFails) {
    BehaviorTree& tree = Animal(Tree(R"({"type": "ConditionalEvaluator", "condition": {"type": "TestCheck", "value": {"var": "Awake"}},
                                         "child": )" + Probe("play", "running") + "}",
                                     R"([{"name": "Awake", "type": "SharedBool", "value": true}])"));
    Frames(3);
    EXPECT_TRUE(Ran("play:update"));
    EXPECT_FALSE(Ran("play:end"));
    // Changed while "play" is running: the condition has to be looked at again on the next tick,
    // not just when the child starts.
    tree.SetVariableValue("Awake", false);
    Frames(1);
    EXPECT_TRUE(Ran("play:end"));
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Failure);
}

// A selector over needs: "eat" while hungry (checked by the guard), else "wander".
TEST_F(CompositeTest, ConditionalAbortsFollowTheirType) {
    struct Case {
        std::string abort;
        bool selfAborts;
        bool lowerPriorityAborts;
    };
    const std::vector<Case> cases = {
        {"none", false, false}, {"self", true, false}, {"lowerPriority", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        Hooks().clear();
        const std::string eat = Branch("Sequence", {R"({"type": "TestCheck", "tag": "hungry", "value": {"var": "Hungry"}})",
                                                  Probe("eat", "running")},
                                     R"(, "name": "Eat", "abort": ")" + c.abort + "\"");
        BehaviorTree& tree = Animal(Tree(Branch("Selector", {eat, Probe("wander", "running")}),
                                         R"([{"name": "Hungry", "type": "SharedBool"}])"));
        // "Hungry" is declared without a value and starts out false, so the guard fails and the
        // selector settles on "wander".
        Frames(2);
        ASSERT_TRUE(Ran("wander:update")) << c.abort;
        tree.SetVariableValue("Hungry", true);
        Frames(1);
        // Here the guard belongs to a branch that comes before the running one. Only
        // "lowerPriority" and "both" let it interrupt "wander" and start "eat"; with the other
        // two, "wander" carries on although the guard is now true.
        EXPECT_EQ(Ran("wander:end"), c.lowerPriorityAborts) << c.abort;
        EXPECT_EQ(Ran("eat:start"), c.lowerPriorityAborts) << c.abort;

        // Eating: the guard turning false ends the meal only for self aborts.
        tree.Restart();
        // Restarting with "Hungry" true leads into "eat" under all four abort types, so the second
        // half starts from the same state in each case.
        Frames(1);
        ASSERT_TRUE(Ran("eat:update")) << c.abort;
        // Drops the first half's entries; "wander:start" is among them and would otherwise satisfy
        // the check below by itself.
        Hooks().clear();
        tree.SetVariableValue("Hungry", false);
        Frames(1);
        EXPECT_EQ(Ran("eat:end"), c.selfAborts) << c.abort;
        EXPECT_EQ(Ran("wander:start"), c.selfAborts) << c.abort;
        Release(tree);
    }
}

TEST_F(CompositeTest, AnInvertedGuardIsCheckedAgainToo) {
    // The check sits below an inverter, so the abort has to take the decorator's result and not
    // the bare check's. "Busy" false becomes success and lets "nap" run; "Busy" true becomes
    // failure and ends it.
    const std::string rest = Branch("Sequence", {Decorate("Inverter", R"({"type": "TestCheck", "value": {"var": "Busy"}})"),
                                               Probe("nap", "running")},
                                  R"(, "abort": "self")");
    BehaviorTree& tree = Animal(Tree(rest, R"([{"name": "Busy", "type": "SharedBool"}])"));
    Frames(2);
    tree.SetVariableValue("Busy", true);
    Frames(1);
    EXPECT_TRUE(Ran("nap:end"));
    // The sequence is the root, so with no sibling to turn to, its failure is the tree's.
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Failure);
}
