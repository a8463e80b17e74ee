/*
 * Checks what the tree loader accepts and how it words a refusal, then how subtrees share assets
 * and merge variables. Bad documents are written to the fixture's own folder and must yield a null
 * asset with a message that leads to the file, and in most cases to the node or field. The subtree
 * test uses the runtime's asset database instead and runs two objects on one asset, to show that
 * the tree is shared while the variable values are not.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace engine;
using bt_test::Hooks;

namespace {

class LoadingTest : public bt_test::BtTest {};

// A float without a value, which gives the cases below a variable of the wrong type for a bool
// input or an int operand.
const std::string HUNGER = R"([{"name": "Hungry", "type": "SharedFloat"}])";

}  // namespace

TEST_F(LoadingTest, ABrokenTreeIsRefusedNamingFileNodeAndField) {
    struct Case {
        std::string root;
        std::string variables;
        std::string message;
    };
    // Nodes are located by a path of names, with the type standing in for a missing name:
    // "Needs/Fetch" mixes the two. The last two rows show that a type name is not enough;
    // "BehaviorTree" is a component in the engine, but as a task it is unknown.
    const std::vector<Case> cases = {
        {R"({"type": "Selector", "name": "Needs", "children": [{"type": "Fetch"}]})", "[]",
         R"(object "Needs/Fetch", field "type": unknown task type "Fetch")"},
        {R"({"type": "Wait", "name": "Nap", "waitTime": {"var": "NapTime"}})", HUNGER,
         R"(object "Nap", field "Wait.waitTime": no variable "NapTime")"},
        {R"({"type": "Sequence", "children": [{"type": "TestCheck", "value": {"var": "Hungry"}}]})", HUNGER,
         R"(object "Sequence/TestCheck", field "TestCheck.value": the variable "Hungry" is a SharedFloat, the input takes a SharedBool)"},
        {R"({"type": "Sequence", "name": "Empty", "children": []})", "[]",
         R"(object "Empty", field "children": a composite needs a list of children)"},
        {R"({"type": "Inverter", "name": "Not"})", "[]", R"(object "Not", field "child": a decorator needs a child)"},
        {R"({"type": "Wait", "waitTime": "long"})", "[]", R"(object "Wait", field "Wait.waitTime": expected a number)"},
        {R"({"type": "Wait", "naptime": 2})", "[]", R"(object "Wait", field "Wait.naptime": no such field)"},
        {R"({"type": "Idle", "abort": "self"})", "[]", R"(field "abort": only composites take an abort type)"},
        {R"({"type": "Sequence", "abort": "sometimes", "children": [{"type": "Idle"}]})", "[]",
         R"(field "abort": expected none, self, lowerPriority or both)"},
        {R"({"type": "Idle"})", R"([{"name": "Pal", "type": "SharedFriend"}])",
         R"(field "variables.Pal": unknown variable type "SharedFriend")"},
        {R"({"type": "Idle"})", R"([{"name": "Pal", "type": "SharedGameObject", "value": "Rex"}])",
         R"(a SharedGameObject cannot be given a value in a tree file)"},
        {R"({"type": "SetVariable", "variable": {"var": "Hungry"}, "value": {"type": "SharedInt", "value": 1}})", HUNGER,
         R"(object "SetVariable": a SharedFloat cannot meet a SharedInt)"},
        {R"({"type": "BehaviorTree"})", "[]", R"(unknown task type "BehaviorTree")"},
        {R"({"type": "MovementTask"})", "[]", R"(unknown task type "MovementTask")"},
    };
    for (const Case& c : cases) {
        // The load has to come first, since the checks below read the message it leaves behind.
        EXPECT_EQ(Tree(c.root, c.variables), nullptr) << c.root;
        EXPECT_NE(LastError().find("trees/case"), std::string::npos) << LastError();
        // Looks for a fragment because the message also carries the file's path, whose number
        // changes from case to case.
        EXPECT_NE(LastError().find(c.message), std::string::npos) << LastError();
    }
}

TEST_F(LoadingTest, AFileOfAnotherFormatIsRefused) {
    EXPECT_EQ(TreeFile("trees/old.json", R"({"format": 0, "type": "BehaviorTreeAsset", "root": {"type": "Idle"}})"), nullptr);
    EXPECT_NE(LastError().find("trees/old.json: format 0 is not supported"), std::string::npos) << LastError();
}

TEST_F(LoadingTest, SubtreesAreSharedAndTheirVariablesMerged) {
    // Goes through the runtime's database and not the fixture's, whose folder holds only what a
    // test has written to it.
    BehaviorTreeAsset* pet = Rt().Service<AssetDatabase>()->Load<BehaviorTreeAsset>("trees/bt_pet.json").ValueOr(nullptr);
    ASSERT_NE(pet, nullptr);
    BehaviorTreeAsset* wander = Rt().Service<AssetDatabase>()->Load<BehaviorTreeAsset>("trees/bt_wander.json").ValueOr(nullptr);
    std::vector<std::string> names;
    for (const auto& variable : pet->Variables()) names.push_back(variable.name);
    // The merged list names "Speed" once although both files declare it. The wander asset keeps
    // its own two variables, so merging leaves the subtree's asset as it was.
    EXPECT_EQ(names, (std::vector<std::string>{"Hungry", "Speed", "WanderPause"}));
    EXPECT_EQ(wander->Variables().size(), 2u);

    BehaviorTree& first = Animal(pet, "Rex");
    BehaviorTree& second = Animal(pet, "Bella");
    Frames(1);
    // The branch runs from the root to the running leaf and passes through the subtree's nodes as
    // if they were part of the file.
    EXPECT_EQ(first.Dump()["activeBranch"][0], "Needs/Roam/Wander/Stroll");
    // The file's own value wins over the subtree's for a variable both declare.
    EXPECT_EQ(*first.GetVariableValue<float>("Speed"), 4.0f);

    first.SetVariableValue("Hungry", true);
    Frames(1);
    EXPECT_EQ(first.Dump()["activeBranch"][0], "Needs/Eat/Munch");
    // Only the first tree's "Hungry" was set, so the second stays where it was: each component
    // holds its own values.
    EXPECT_EQ(second.Dump()["activeBranch"][0], "Needs/Roam/Wander/Stroll");
}

TEST_F(LoadingTest, SubtreeLoopsAndMismatchedVariablesAreRefused) {
    // Written without being loaded, because the file it points to doesn't exist yet. Loading
    // loop_a below pulls this one in and closes the circle.
    platform::test::WriteText(_folder / "trees/loop_b.json",
                              R"({"format": 1, "type": "BehaviorTreeAsset", "root": {"type": "Subtree", "tree": "trees/loop_a.json"}})");
    EXPECT_EQ(TreeFile("trees/loop_a.json",
                       R"({"format": 1, "type": "BehaviorTreeAsset", "root": {"type": "Subtree", "tree": "trees/loop_b.json"}})"),
              nullptr);
    // The message names loop_b, the file holding the reference that leads back, although loop_a is
    // the one being loaded.
    EXPECT_NE(LastError().find(R"(trees/loop_b.json: object "Subtree", field "tree": "trees/loop_a.json" leads back to this tree)"),
              std::string::npos)
        << LastError();

    // Declares "Speed" as an int where the outer tree has a float. Sharing a name is fine between
    // a tree and its subtree, but the types must match; no conversion is tried.
    platform::test::WriteText(_folder / "trees/rest.json",
                              R"({"format": 1, "type": "BehaviorTreeAsset", "variables": [{"name": "Speed", "type": "SharedInt"}],
                                  "root": {"type": "Idle"}})");
    EXPECT_EQ(Tree(R"({"type": "Subtree", "name": "Rest", "tree": "trees/rest.json"})",
                   R"([{"name": "Speed", "type": "SharedFloat"}])"),
              nullptr);
    EXPECT_NE(LastError().find(R"(object "Rest", field "tree": the variable "Speed" is a SharedInt there and a SharedFloat here)"),
              std::string::npos)
        << LastError();
    EXPECT_EQ(Tree(R"({"type": "Subtree", "tree": "trees/none.json"})"), nullptr);
    // A missing subtree makes the outer tree fail to load as well, and the message quotes the path
    // that was asked for.
    EXPECT_NE(LastError().find("no asset at \"trees/none.json\""), std::string::npos) << LastError();
}
