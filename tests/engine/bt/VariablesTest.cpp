/*
 * Exercises behavior tree variables from both ends: C++ code reads and writes them by name, while
 * tree JSON binds task inputs to them with {"var": ...}. The fixture registers an enum kind, a
 * component handle kind and a task using both, so that trees built in the tests can name them.
 * Tests usually build a tree, write variables or send events, step a frame so the tasks run, and
 * then read the status, the variables or the dump. Order matters in many of them: a value must be
 * written before the frame or restart that is meant to see it.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace engine;
using bt_test::Hooks;

namespace {

// Matches a whole entry such as "idle:update" anywhere in the record, so it tells that a hook ran,
// not when or how often.
bool Ran(const std::string& hook) { return std::find(Hooks().begin(), Hooks().end(), hook) != Hooks().end(); }

// One variable of each built-in kind used here. The first five have values; the last five have
// none and start out with whatever their kind holds by default, which is why "Done" dumps as null.
const std::string ALL_KINDS = R"([
    {"name": "Sitting", "type": "SharedBool", "value": true},
    {"name": "Tricks", "type": "SharedInt", "value": 2},
    {"name": "Speed", "type": "SharedFloat", "value": 1.5},
    {"name": "Mood", "type": "SharedString", "value": "calm"},
    {"name": "Home", "type": "SharedVector3", "value": [1, 2, 3]},
    {"name": "Facing", "type": "SharedQuaternion"},
    {"name": "Target", "type": "SharedGameObject"},
    {"name": "Leader", "type": "SharedTransform"},
    {"name": "Friends", "type": "SharedGameObjectList"},
    {"name": "Done", "type": "SharedCallback"}
])";

// Kinds the way game code adds its own: an enumeration and a component handle.
enum class Posture { Stand = 1, Sit = 2, Lay = 3 };
using SharedPosture = SharedVariable<Posture>;
using SharedTree = SharedVariable<Ref<BehaviorTree>>;

// Succeeds when `posture` is `wanted`; fails (logged once) without a `tree`.
class TestPostureIs : public Conditional {
public:
    // The strings given here are the keys under which the tree JSON sets the inputs.
    static void Describe(TypeBuilder<TestPostureIs>& t) {
        t.Field("posture", &TestPostureIs::_posture).Field("wanted", &TestPostureIs::_wanted).Field("tree", &TestPostureIs::_tree);
    }
    TaskStatus OnUpdate() override {
        // Checked before the comparison, so a missing tree gives Failure even when the postures
        // match.
        if (!_tree.Value()) return FailOnce("Pet is null");
        return _posture.Value() == _wanted.Value() ? TaskStatus::Success : TaskStatus::Failure;
    }

private:
    SharedPosture _posture;
    // Used when the JSON leaves out "wanted".
    SharedPosture _wanted{Posture::Stand};
    SharedTree _tree;
};

}  // namespace


namespace {

class VariablesTest : public bt_test::BtTest {
protected:
    // Runs before each test body, so any tree text parsed there can already name these kinds and
    // the task.
    VariablesTest() {
        RegisterVariableType<Posture>("SharedPosture");
        RegisterVariableType<Ref<BehaviorTree>>("SharedTree");
        RegisterType<TestPostureIs>("TestPostureIs");
    }

    // The single Idle task has no variable inputs, so the values a test reads back are the ones
    // from the JSON or from its own writes.
    BehaviorTree& IdleAnimal(const std::string& variables = ALL_KINDS) {
        return Animal(Tree(R"({"type": "Idle"})", variables));
    }
};

}  // namespace

TEST_F(VariablesTest, CodeWritesAndReadsEveryKindByName) {
    BehaviorTree& tree = IdleAnimal();
    // The read gives a pointer, not a value, because the type asked for may not be the variable's;
    // in that case it is null, as the float read of "Tricks" in a later test shows.
    EXPECT_EQ(*tree.GetVariableValue<bool>("Sitting"), true);
    EXPECT_EQ(*tree.GetVariableValue<int>("Tricks"), 2);
    EXPECT_EQ(tree.GetVariableValue<Vector3>("Home")->z, 3.0f);

    GameObject& ball = Rt().CreateObject("Ball");
    GameObject& player = Rt().CreateObject("Player");
    bool called = false;
    tree.SetVariableValue("Sitting", false);
    tree.SetVariableValue("Tricks", 5);
    tree.SetVariableValue("Speed", 3.25f);
    // A string literal is accepted for a SharedString, though it must be read back as std::string.
    // In the same way the raw object pointers below are read back as Ref and TransformRef.
    tree.SetVariableValue("Mood", "playful");
    tree.SetVariableValue("Home", Vector3{4, 5, 6});
    tree.SetVariableValue("Facing", Quaternion::Euler(0, 90, 0));
    tree.SetVariableValue("Target", &ball);
    tree.SetVariableValue("Leader", &player.GetTransform());
    tree.SetVariableValue("Friends", std::vector<Ref<GameObject>>{&ball, &player});
    // The lambda holds a reference to the local flag, so it must run before this test returns; it
    // is called below with an empty argument list.
    tree.SetVariableValue("Done", TreeCallback([&](std::span<const std::any>) { called = true; }));

    EXPECT_FALSE(*tree.GetVariableValue<bool>("Sitting"));
    EXPECT_EQ(*tree.GetVariableValue<int>("Tricks"), 5);
    EXPECT_EQ(*tree.GetVariableValue<float>("Speed"), 3.25f);
    EXPECT_EQ(*tree.GetVariableValue<std::string>("Mood"), "playful");
    EXPECT_EQ(tree.GetVariableValue<Vector3>("Home")->y, 5.0f);
    EXPECT_EQ(tree.GetVariableValue<Ref<GameObject>>("Target")->Get(), &ball);
    EXPECT_EQ(tree.GetVariableValue<TransformRef>("Leader")->Get(), &player.GetTransform());
    EXPECT_EQ(tree.GetVariableValue<std::vector<Ref<GameObject>>>("Friends")->size(), 2u);
    (*tree.GetVariableValue<TreeCallback>("Done"))({});
    EXPECT_TRUE(called);
}

TEST_F(VariablesTest, ADestroyedObjectReadsAsEmpty) {
    BehaviorTree& tree = IdleAnimal();
    GameObject& ball = Rt().CreateObject("Ball");
    tree.SetVariableValue("Target", &ball);
    tree.SetVariableValue("Leader", &ball.GetTransform());
    tree.SetVariableValue("Friends", std::vector<Ref<GameObject>>{&ball});
    Rt().Destroy(ball);
    // The handles are checked once a frame has passed since the Destroy call.
    Frames(1);
    EXPECT_EQ(tree.GetVariableValue<Ref<GameObject>>("Target")->Get(), nullptr);
    EXPECT_EQ(tree.GetVariableValue<TransformRef>("Leader")->Get(), nullptr);
    const nlohmann::ordered_json dump = tree.Dump();
    EXPECT_TRUE(dump["variables"]["Target"].is_null());
    // The destroyed friend keeps its place in the list as null; the list does not shrink.
    EXPECT_TRUE(dump["variables"]["Friends"][0].is_null());
}

TEST_F(VariablesTest, AnUnknownNameOrAnotherKindIsLoggedOnceAndIgnored) {
    BehaviorTree& tree = IdleAnimal();
    platform::test::LogCapture log;
    // Three rounds of three wrong writes make nine calls but only three warnings: one for each
    // distinct mistake, not one for each call.
    for (int i = 0; i < 3; ++i) {
        tree.SetVariableValue("Tricks", 1.5f);
        tree.SetVariableValue("Nope", 1);
        // An object can't be set by its name; the string counts as a value of another kind.
        tree.SetVariableValue("Target", std::string("Ball"));
    }
    EXPECT_EQ(*tree.GetVariableValue<int>("Tricks"), 2);
    // The read with the wrong type gives null, and the warning count taken after it is still
    // three.
    EXPECT_EQ(tree.GetVariableValue<float>("Tricks"), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("no variable \"Nope\""));
    EXPECT_TRUE(log.Contains("\"Tricks\" is a SharedInt"));
}

TEST_F(VariablesTest, SetAndCompareTasksWorkOnAnyKind) {
    // The steps build on each other: the second copies Friend into Target, so the third finds them
    // equal. Inputs are given either as a variable to bind to or as a literal with its own type,
    // and the last step compares one of each.
    const std::string root = R"({"type": "Sequence", "children": [
        {"type": "SetVariable", "variable": {"var": "Home"}, "value": {"type": "SharedVector3", "value": [7, 0, 7]}},
        {"type": "SetVariable", "variable": {"var": "Target"}, "value": {"var": "Friend"}},
        {"type": "CompareVariable", "variable": {"var": "Target"}, "compareTo": {"var": "Friend"}},
        {"type": "CompareVariable", "variable": {"var": "Mood"}, "compareTo": {"type": "SharedString", "value": "calm"}}]})";
    BehaviorTree& tree = Animal(Tree(root, R"([{"name": "Home", "type": "SharedVector3"},
        {"name": "Target", "type": "SharedGameObject"}, {"name": "Friend", "type": "SharedGameObject"},
        {"name": "Mood", "type": "SharedString", "value": "calm"}])"));
    GameObject& cat = Rt().CreateObject("Cat");
    // Written before the first frame, so that it is the cat that gets copied into Target.
    tree.SetVariableValue("Friend", &cat);
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(tree.GetVariableValue<Vector3>("Home")->x, 7.0f);
    EXPECT_EQ(tree.GetVariableValue<Ref<GameObject>>("Target")->Get(), &cat);

    // Only the last step is affected: "grumpy" differs from "calm", and that one failure fails the
    // whole Sequence.
    tree.SetVariableValue("Mood", "grumpy");
    tree.Restart();
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Failure);
}

// The trick's shape: an event with a state name, a number and a completion callback.
TEST_F(VariablesTest, EventArgumentsArriveInVariablesAndTheCallbackCanBeRun) {
    // Stands first in the Selector, with "lowerPriority" letting it interrupt the idle probe to
    // its right once its event arrives.
    const std::string trick = R"({"type": "Sequence", "name": "Trick", "abort": "lowerPriority", "children": [
        {"type": "HasReceivedEvent", "eventName": "StateAction",
         "storedValue1": {"var": "WaitState"}, "storedValue2": {"var": "State"}, "storedValue3": {"var": "Done"}},
        {"type": "TestProbe", "tag": "trick", "result": "running"}]})";
    BehaviorTree& tree = Animal(Tree(R"({"type": "Selector", "children": [)" + trick +
                                         R"(, {"type": "TestProbe", "tag": "idle", "result": "running"}]})",
                                     R"([{"name": "WaitState", "type": "SharedString"}, {"name": "State", "type": "SharedInt"},
                                         {"name": "Done", "type": "SharedCallback"}])"));
    Frames(2);
    // An assertion that stops the test, since without a running idle branch there would be nothing
    // for the event to interrupt.
    ASSERT_TRUE(Ran("idle:update"));
    int completed = 0;
    // Arguments are matched by position: "Sit" goes to storedValue1 (WaitState), 2 to storedValue2
    // (State) and the callback to storedValue3 (Done).
    tree.SendEvent("StateAction", "Sit", 2, TreeCallback([&](std::span<const std::any>) { ++completed; }));
    // Read before another frame is stepped, so the arguments must be stored during SendEvent
    // itself. The switch of branches is checked after the next frame.
    EXPECT_EQ(*tree.GetVariableValue<std::string>("WaitState"), "Sit");
    EXPECT_EQ(*tree.GetVariableValue<int>("State"), 2);
    Frames(1);
    EXPECT_TRUE(Ran("idle:end"));
    EXPECT_TRUE(Ran("trick:update"));
    (*tree.GetVariableValue<TreeCallback>("Done"))({});
    EXPECT_EQ(completed, 1);
    // A path part is the task's name where the JSON gives one and its type otherwise: here the
    // type Selector, the name Trick and the type TestProbe.
    EXPECT_EQ(tree.Dump()["activeBranch"][0], "Selector/Trick/TestProbe");
}

TEST_F(VariablesTest, AnArgumentOfAnotherKindIsLoggedAndTheOthersStillArrive) {
    BehaviorTree& tree = Animal(Tree(R"({"type": "HasReceivedEvent", "eventName": "GrowUp",
                                         "storedValue1": {"var": "Age"}, "storedValue2": {"var": "Name"}})",
                                     R"([{"name": "Age", "type": "SharedInt"}, {"name": "Name", "type": "SharedString"}])"));
    platform::test::LogCapture log;
    // "old" can't go into the integer Age, which stays 0, while "Rex" still reaches Name. The
    // message counts arguments from 1.
    tree.SendEvent("GrowUp", "old", "Rex");
    EXPECT_EQ(*tree.GetVariableValue<int>("Age"), 0);
    EXPECT_EQ(*tree.GetVariableValue<std::string>("Name"), "Rex");
    EXPECT_TRUE(log.Contains("argument 1 of \"GrowUp\" is not a SharedInt"));
    // Nothing listens for this event. The frame after it must still find the earlier GrowUp, which
    // was sent before this test stepped any frame.
    tree.SendEvent("Unheard");
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
}

TEST_F(VariablesTest, TheSendEventTaskReachesItsOwnTreeOrAnother) {
    const std::string listen = R"({"type": "HasReceivedEvent", "eventName": "Play", "storedValue1": {"var": "With"}})";
    BehaviorTree& friendTree = Animal(Tree(listen, R"([{"name": "With", "type": "SharedFloat"}])"), "Friend");
    // The first task names a target and so reaches the friend's tree with 4; the second names none
    // and sends to its own tree. That event is heard by the third task in the same frame, which
    // carries 9 from Count to Echo.
    const std::string send = R"({"type": "Sequence", "children": [
        {"type": "SendEvent", "eventName": "Play", "target": {"var": "Friend"}, "argument1": {"type": "SharedFloat", "value": 4}},
        {"type": "SendEvent", "eventName": "Ping", "argument1": {"var": "Count"}},
        {"type": "HasReceivedEvent", "eventName": "Ping", "storedValue1": {"var": "Echo"}}]})";
    BehaviorTree& tree = Animal(Tree(send, R"([{"name": "Friend", "type": "SharedGameObject"},
        {"name": "Count", "type": "SharedInt", "value": 9}, {"name": "Echo", "type": "SharedInt"}])"));
    // The target input is an object, not a tree, so the friend's owner is passed.
    tree.SetVariableValue("Friend", &friendTree.Owner());
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(*tree.GetVariableValue<int>("Echo"), 9);
    EXPECT_EQ(*friendTree.GetVariableValue<float>("With"), 4.0f);
}

TEST_F(VariablesTest, TheDumpShowsTheRunningBranchesAndTheVariables) {
    // A Parallel runs both children at once, so the dump must list two active paths. The inner
    // Sequence has no name and shows up by its type.
    BehaviorTree& tree = Animal(Tree(R"({"type": "Parallel", "name": "Walk", "children": [
        {"type": "Idle", "name": "Legs"}, {"type": "Sequence", "children": [{"type": "Wait", "name": "Look", "waitTime": 5}]}]})",
                                     ALL_KINDS));
    Frames(1);
    const nlohmann::ordered_json dump = tree.Dump();
    EXPECT_EQ(dump["status"], "running");
    EXPECT_EQ(dump["activeBranch"], (nlohmann::ordered_json{"Walk/Legs", "Walk/Sequence/Look"}));
    EXPECT_EQ(dump["variables"]["Speed"], 1.5);
    EXPECT_EQ(dump["variables"]["Home"], (nlohmann::ordered_json{1.0, 2.0, 3.0}));
    EXPECT_EQ(dump["variables"]["Mood"], "calm");
    EXPECT_TRUE(dump["variables"]["Done"].is_null());
    // The tree was running just before, so "paused" takes the place of "running" in the status.
    tree.Pause();
    EXPECT_EQ(tree.Dump()["status"], "paused");
}

TEST_F(VariablesTest, GameKindsAndTasksRegisterLikeTheRuntimesOwn) {
    // State starts at 1 (Stand) and the task wants 2 (Sit), but Self is unset, so the run ends at
    // the missing tree before the two are compared. The log message proves which of the two
    // failures it was.
    BehaviorTree& tree = Animal(Tree(R"({"type": "TestPostureIs", "posture": {"var": "State"}, "wanted": 2, "tree": {"var": "Self"}})",
                                     R"([{"name": "State", "type": "SharedPosture", "value": 1}, {"name": "Self", "type": "SharedTree"}])"));
    platform::test::LogCapture log;
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains("Pet is null"));

    tree.SetVariableValue("Self", &tree);
    tree.SetVariableValue("State", Posture::Sit);
    tree.Restart();
    Frames(1);
    EXPECT_EQ(tree.ExecutionStatus(), TaskStatus::Success);
    // An enum kind is dumped as its number, a component handle as a name.
    EXPECT_EQ(tree.Dump()["variables"]["State"], 2);
    EXPECT_EQ(tree.Dump()["variables"]["Self"], "Pet");

    // A variable of the wrong kind is found while the tree is built: the result is null and
    // LastError() holds the reason, with no frame needed.
    EXPECT_EQ(Tree(R"({"type": "TestPostureIs", "posture": {"var": "Mood"}})", R"([{"name": "Mood", "type": "SharedInt"}])"), nullptr);
    EXPECT_NE(LastError().find("the variable \"Mood\" is a SharedInt, the input takes a SharedPosture"), std::string::npos)
        << LastError();
    // A component handle can't be written as a literal, so "Rex" is refused for being text where a
    // variable must be named.
    EXPECT_EQ(Tree(R"({"type": "TestPostureIs", "tree": "Rex"})"), nullptr);
    EXPECT_NE(LastError().find("this input takes only a variable"), std::string::npos) << LastError();
}

// A tree file may name definitions (the bowls a pet looks for) by their paths, alone or in lists.
TEST_F(VariablesTest, ADefinitionOrAListOfThemIsGivenByItsPath) {
    // Both kinds, the single pointer and the list, are registered before the tree below declares
    // variables of them.
    RegisterVariableType<BehaviorTreeAsset*>("SharedTreeAsset");
    RegisterVariableType<std::vector<BehaviorTreeAsset*>>("SharedTreeAssetList");
    BehaviorTreeAsset* other = TreeFile("trees/other.json", R"({"format": 1, "type": "BehaviorTreeAsset", "root": {"type": "Idle"}})");
    ASSERT_NE(other, nullptr) << LastError();

    BehaviorTree& tree = Animal(Tree(R"({"type": "Idle"})", R"([
        {"name": "One", "type": "SharedTreeAsset", "value": "trees/other.json"},
        {"name": "Some", "type": "SharedTreeAssetList", "value": ["trees/other.json", "trees/other.json"]}])"));
    // The paths lead to the very asset loaded above, not to a copy, and naming it twice gives the
    // same pointer twice.
    EXPECT_EQ(*tree.GetVariableValue<BehaviorTreeAsset*>("One"), other);
    EXPECT_EQ(*tree.GetVariableValue<std::vector<BehaviorTreeAsset*>>("Some"), (std::vector<BehaviorTreeAsset*>{other, other}));

    // One path that can't be found fails the whole tree, and the error names the variable that
    // held it.
    EXPECT_EQ(Tree(R"({"type": "Idle"})", R"([{"name": "One", "type": "SharedTreeAsset", "value": "trees/none.json"}])"), nullptr);
    EXPECT_NE(LastError().find("variables.One"), std::string::npos) << LastError();
}
