#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/AssetDatabase.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace bt_test {

// What the test tasks did, in order, as "tag:hook".
std::vector<std::string>& Hooks();

// A task whose result comes from its `result` input ("success", "failure", "running"; a
// binding lets a test change it), that throws on update with `throws`, and records its hooks.
class TestProbe : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<TestProbe>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnPause(bool paused) override;
    void OnReset() override;

private:
    engine::SharedString _tag{std::string("probe")};
    engine::SharedString _result{std::string("success")};
    engine::SharedBool _throws{false};
};

// Success while its `value` input is true; records each check.
class TestCheck : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<TestCheck>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedString _tag{std::string("check")};
    engine::SharedBool _value{false};
};

// A runtime with a content folder of its own, where each test writes the trees it needs.
class BtTest : public testing_support::RuntimeTest {
protected:
    BtTest();

    // Writes a tree file with this root and these variables; the loaded asset, or null with the
    // loader's message in LastError().
    engine::BehaviorTreeAsset* Tree(const std::string& root, const std::string& variables = "[]");
    engine::BehaviorTreeAsset* TreeFile(const std::string& path, const std::string& document);
    const std::string& LastError() const { return _error; }

    // A new object carrying the tree, enabled (so started, unless the tree says otherwise).
    engine::BehaviorTree& Animal(engine::BehaviorTreeAsset* tree, const std::string& name = "Pet");
    // Destroys the tree's object at once, so a table's next case runs alone.
    void Release(engine::BehaviorTree& tree) { Rt().DestroyImmediate(tree.Owner()); }

    platform::test::TempFolder _folder;
    engine::AssetDatabase _assets;
    std::string _error;
    int _files = 0;
};

}  // namespace bt_test
