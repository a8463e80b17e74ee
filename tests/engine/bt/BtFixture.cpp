/*
 * Turns JSON text into behavior trees on live objects and supplies two tasks that log their hooks
 * to one shared list. The constructor registers the task types before a test loads a tree that
 * names them. From there a root and its variables are wrapped into a document, written to the
 * temporary folder, loaded through the asset database and set on a new object's component.
 */
#include "tests/engine/bt/BtFixture.h"

#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <stdexcept>

namespace bt_test {

std::vector<std::string>& Hooks() {
    // One list serves the whole process, so entries last until a test or the fixture's constructor
    // clears them.
    static std::vector<std::string> hooks;
    return hooks;
}

void TestProbe::Describe(engine::TypeBuilder<TestProbe>& t) {
    t.Field("tag", &TestProbe::_tag).Field("result", &TestProbe::_result).Field("throws", &TestProbe::_throws);
}

void TestProbe::OnStart() { Hooks().push_back(_tag.Value() + ":start"); }

engine::TaskStatus TestProbe::OnUpdate() {
    // Recorded before the throw, so an update that throws is still counted.
    Hooks().push_back(_tag.Value() + ":update");
    if (_throws.Value()) throw std::runtime_error("the probe broke");
    if (_result.Value() == "running") return engine::TaskStatus::Running;
    // A result other than "running" or "success" counts as failure, a misspelled one included.
    return _result.Value() == "success" ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

void TestProbe::OnEnd() { Hooks().push_back(_tag.Value() + ":end"); }

void TestProbe::OnPause(bool paused) { Hooks().push_back(_tag.Value() + (paused ? ":pause" : ":resume")); }

void TestProbe::OnReset() {
    Hooks().push_back(_tag.Value() + ":reset");
    // Overwrites the input, so a probe loaded as "running" succeeds on its next update after a
    // reset.
    _result.SetConstant("success");
}

void TestCheck::Describe(engine::TypeBuilder<TestCheck>& t) {
    t.Field("tag", &TestCheck::_tag).Field("value", &TestCheck::_value);
}

engine::TaskStatus TestCheck::OnUpdate() {
    Hooks().push_back(_tag.Value() + ":check");
    return _value.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

BtTest::BtTest() : _assets(_folder.Path().string()) {
    engine::RegisterType<TestProbe>("TestProbe");
    engine::RegisterType<TestCheck>("TestCheck");
    Hooks().clear();
    std::filesystem::create_directories(_folder / "trees");
}

engine::BehaviorTreeAsset* BtTest::Tree(const std::string& root, const std::string& variables) {
    // The counter gives each tree a path of its own, starting at trees/case0.json; a test that
    // checks a logged path relies on that numbering.
    const std::string path = "trees/case" + std::to_string(_files++) + ".json";
    return TreeFile(path, R"({"format": 1, "type": "BehaviorTreeAsset", "variables": )" + variables +
                              R"(, "root": )" + root + "}");
}

engine::BehaviorTreeAsset* BtTest::TreeFile(const std::string& path, const std::string& document) {
    platform::test::WriteText(_folder / path, document);
    const platform::Result<engine::BehaviorTreeAsset*> loaded = _assets.Load<engine::BehaviorTreeAsset>(path);
    // Replaced on each load, so the stored message speaks only of the latest one.
    _error = loaded.Message();
    return loaded.ValueOr(nullptr);
}

engine::BehaviorTree& BtTest::Animal(engine::BehaviorTreeAsset* tree, const std::string& name) {
    engine::GameObject& object = Rt().CreateObject(name);
    auto& component = object.AddComponent<engine::BehaviorTree>();
    component.SetAsset(tree);
    return component;
}

}  // namespace bt_test
