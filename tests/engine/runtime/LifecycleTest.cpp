/*
 * Pins down when component hooks run, by having components write each call into one shared log
 * that the tests compare with an expected list. It covers waking, enabling, parents, deferred
 * destruction and the handles that outlive their objects. Many tests clear the log partway, so an
 * expected list holds just what happened since then. The later part checks, at compile time and at
 * run time, which components get the frame hooks and in what order.
 */
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs its tag and the hook's name, such as "first.Update", so several recorders can share the
// log.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}
    void Awake() override { g_log.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(_tag + ".OnEnable"); }
    void Start() override { g_log.push_back(_tag + ".Start"); }
    void Update() override { g_log.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_log.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

class LifecycleTest : public testing_support::RuntimeTest {
protected:
    // gtest builds a new fixture for each test, so this drops entries left by the one before,
    // including those logged while its runtime was torn down.
    LifecycleTest() { g_log.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject& object = Rt().CreateObject("A");
    object.AddComponent<Recorder>();
    // Both hooks run inside AddComponent, before a frame has passed; Start waits for the first
    // frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject& object = Rt().CreateObject("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>();
    // Disabled before it ever woke, so activating the object can be told apart from enabling the
    // component.
    recorder.SetEnabled(false);
    EXPECT_TRUE(g_log.empty());
    object.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake"}));  // wakes even though disabled
    recorder.SetEnabled(true);
    Frames(1);
    // The log was not cleared, so this also shows that Awake does not run a second time.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivityIsInheritedFromParents) {
    GameObject& parent = Rt().CreateObject("Parent");
    GameObject& child = Rt().CreateObject("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>("child");
    g_log.clear();

    parent.SetActive(false);
    // ActiveSelf is the child's own flag and stays set; ActiveInHierarchy also depends on the
    // parent.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(g_log, (std::vector<std::string>{"child.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(g_log.back(), "child.OnEnable");
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesThenReadEmpty) {
    GameObject& parent = Rt().CreateObject("Parent");
    GameObject& child = Rt().CreateObject("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    Ref<Recorder> recorder(&child.AddComponent<Recorder>());
    Ref<GameObject> parentRef(&parent);
    // Gets Start out of the way, so it cannot appear in the list compared at the end.
    Frames(1);
    g_log.clear();

    // Destroying the parent takes the child with it, which is why the child's recorder empties
    // too.
    Rt().Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    EXPECT_TRUE(recorder);
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder.Get(), nullptr);
    // The destroy frame still updated it; disable comes before destroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentDisabledDuringUpdateIsSkippedThisFrame) {
    struct Disabler : Component {
        Component* victim = nullptr;
        void Update() override { victim->SetEnabled(false); }
    };
    GameObject& object = Rt().CreateObject("A");
    // Added before the recorder, so its Update runs first and can switch the recorder off in time.
    auto& disabler = object.AddComponent<Disabler>();
    auto& recorder = object.AddComponent<Recorder>();
    disabler.victim = &recorder;
    Frames(1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Update"), 0);
    // OnDisable being last shows that LateUpdate was skipped as well, since it would have been
    // logged later.
    EXPECT_EQ(g_log.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, HandleToReusedSlotStaysEmpty) {
    Ref<GameObject> old(&Rt().CreateObject("Old"));
    Rt().Destroy(*old.Get());
    Frames(1);
    // Should the new object take the slot of the old one, the old handle must still not resolve to
    // it.
    GameObject& fresh = Rt().CreateObject("Fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(&fresh).Get(), &fresh);
}

namespace {

struct LateOnly : Component {
    void LateUpdate() override { g_log.push_back("late.LateUpdate"); }
};
struct UpdatingBase : Component {
    void Update() override { g_log.push_back("inherited.Update"); }
};
// Overrides nothing itself; the hook has to be found through its base.
struct InheritsUpdate : UpdatingBase {};

// Checked while compiling. The mask covers the frame hooks: Recorder also overrides Awake and
// Start, yet has just the two bits.
static_assert(FrameHooksOf<Component>() == 0);
static_assert(FrameHooksOf<LateOnly>() == frame_hooks::LATE_UPDATE);
static_assert(FrameHooksOf<InheritsUpdate>() == frame_hooks::UPDATE);
static_assert(FrameHooksOf<Recorder>() == (frame_hooks::UPDATE | frame_hooks::LATE_UPDATE));

}  // namespace

// Each frame hook is called only on the types that override it, but always in the order the
// components were enabled, whatever their types; one made without its type known hears every hook.
TEST_F(LifecycleTest, FrameHooksReachTheTypesThatHaveThemInTheOrderTheyWereEnabled) {
    GameObject& object = Rt().CreateObject("A");
    auto& first = object.AddComponent<Recorder>("first");
    object.AddComponent<LateOnly>();
    object.AddComponent<InheritsUpdate>();
    // Passed as a plain Component pointer, so AddComponent cannot see that it is a Recorder and
    // must assume the full set of hooks.
    object.AddComponent(std::unique_ptr<Component>(new Recorder("unknown")));
    Frames(1);
    first.SetEnabled(false);
    first.SetEnabled(true);  // enabled again: now the last
    g_log.clear();
    Frames(1);
    // After the toggle the order is LateOnly, InheritsUpdate, unknown, first. Taking those with
    // Update leaves inherited, unknown, first; taking those with LateUpdate leaves late, unknown,
    // first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"inherited.Update", "unknown.Update", "first.Update", "late.LateUpdate",
                                               "unknown.LateUpdate", "first.LateUpdate"}));
}
