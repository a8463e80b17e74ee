/*
 * Drives scene loading through the runtime and checks what gets built, in what order, and how bad
 * content is reported. A load is only requested at the call and carried out when a frame runs, so
 * the fixture steps one frame before handing back the scene. Probe components write tag and
 * callback name into a global log, the load callback adds its own entry, and the ordering tests
 * compare positions in that log. The remaining tests read fields, references, assets and templates
 * from the finished objects.
 */
#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Outlives a single test, so the fixture clears it on construction; otherwise entries from an
// earlier test's objects would sit in front of the ones being checked.
std::vector<std::string> g_log;

class ThingDef : public Asset {
public:
    std::string _label;
    std::vector<int> _sizes;
    // The strings are the keys content files use, as in "Probe._sped" in the error test below, so
    // renaming a member here is harmless but changing a string breaks the content.
    static void Describe(TypeBuilder<ThingDef>& t) { t.Field("_label", &ThingDef::_label).Field("_sizes", &ThingDef::_sizes); }
};

class Probe : public Component {
public:
    std::string tag;
    float _speed = 0;
    Ref<GameObject> _target;
    ThingDef* _def = nullptr;

    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }

    static void Describe(TypeBuilder<Probe>& t) {
        t.Field("tag", &Probe::tag).Field("_speed", &Probe::_speed).Field("_target", &Probe::_target).Field("_def", &Probe::_def);
    }
};

class SceneLoadingTest : public testing_support::RuntimeTest {
protected:
    // Types are registered before a test can ask for a scene, because the content refers to them
    // by these names.
    SceneLoadingTest() {
        RegisterType<ThingDef>("ThingDef");
        RegisterType<Probe>("Probe");
        g_log.clear();
    }

    // Returns null if the load has not finished after one frame. The callback captures a local, so
    // it relies on running within the frame stepped here.
    Scene* Load(const std::string& name, LoadMode mode = LoadMode::Single) {
        Scene* loaded = nullptr;
        Rt().Scenes().LoadScene(name, mode, [&](Scene& s) {
            loaded = &s;
            g_log.push_back("loaded:" + name);
        });
        EXPECT_EQ(loaded, nullptr);  // never in the same frame
        Frames(1);
        return loaded;
    }
};

}  // namespace

TEST_F(SceneLoadingTest, FieldsReferencesAssetsAndTemplatesAreRead) {
    Scene* scene = Load("alpha");
    ASSERT_NE(scene, nullptr);
    GameObject* root = scene->Find("Root");
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(probe->_speed, 2.5f);
    // The reference is written in the scene as data and must come back as the live child object,
    // not a copy.
    EXPECT_EQ(probe->_target.Get(), scene->Find("Root/Child"));
    ASSERT_NE(probe->_def, nullptr);
    EXPECT_EQ(probe->_def->_label, "Thing");
    EXPECT_EQ(probe->_def->_sizes, (std::vector<int>{1, 2, 3}));
    // The guid lookup and the field give the same pointer, so the asset exists once and is shared.
    EXPECT_EQ(Rt().Service<AssetDatabase>()->FindByGuid("0d5f-thing"), probe->_def);
    EXPECT_EQ(root->GetTransform().Position(), (Vector3{1, 2, 3}));

    GameObject* bed = scene->Find("Bed");
    ASSERT_NE(bed, nullptr);
    EXPECT_FLOAT_EQ(bed->GetComponent<Probe>()->_speed, 9.0f);  // the scene's override wins
    EXPECT_EQ(Rt().Scenes().PersistentScene().Find("Keeper")->Name(), "Keeper");
}

TEST_F(SceneLoadingTest, ReplacingLoadDestroysOldBeforeNewWakesThenCallsBackThenStarts) {
    Load("beta");
    // Drops beta's wake-up entries so that the log begins with what the second load does.
    g_log.clear();
    Load("alpha");
    const std::vector<std::string> head(g_log.begin(), g_log.begin() + 2);
    EXPECT_EQ(head, (std::vector<std::string>{"beta.OnDisable", "beta.OnDestroy"}));
    const auto loaded = std::find(g_log.begin(), g_log.end(), "loaded:alpha");
    ASSERT_NE(loaded, g_log.end());
    // Both iterators come from one vector, so comparing them compares order. A missing OnEnable
    // gives end(), which lies past the callback entry and fails here.
    EXPECT_LT(std::find(g_log.begin(), g_log.end(), "alpha.OnEnable"), loaded);
    EXPECT_GT(std::find(g_log.begin(), g_log.end(), "alpha.Start"), loaded);
    // The inactive child never woke.
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "alpha-child.Awake"), g_log.end());
}

TEST_F(SceneLoadingTest, PersistentObjectsSurviveReplacingLoadsAndAdditiveScenesUnload) {
    Load("alpha");
    Load("beta");
    EXPECT_NE(Rt().Scenes().FindObject("Keeper"), nullptr);
    EXPECT_EQ(Rt().Scenes().FindObject("Root"), nullptr);

    // Additive mode leaves beta in place, so both roots can be found until alpha alone is
    // unloaded.
    Load("alpha", LoadMode::Additive);
    EXPECT_NE(Rt().Scenes().FindObject("BetaRoot"), nullptr);
    EXPECT_NE(Rt().Scenes().FindObject("Root"), nullptr);
    bool unloaded = false;
    // Unloading is checked after a frame too, by which time the callback has run and the objects
    // are gone.
    Rt().Scenes().UnloadScene("alpha", [&] { unloaded = true; });
    Frames(1);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(Rt().Scenes().FindObject("Root"), nullptr);
    EXPECT_NE(Rt().Scenes().FindObject("BetaRoot"), nullptr);
}

TEST_F(SceneLoadingTest, InstantiateWakesInsideTheCallAtThePose) {
    auto* bed = Rt().Service<AssetDatabase>()->Load<Template>("templates/bed.json").ValueOr(nullptr);
    ASSERT_NE(bed, nullptr);
    GameObject* copy = Instantiate(*bed, {1, 0, 2}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    // No frame has run since Instantiate, so the exact match also proves that Start is not part of
    // the call.
    EXPECT_EQ(g_log, (std::vector<std::string>{"bed.Awake", "bed.OnEnable"}));
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{1, 0, 2}));
}

TEST_F(SceneLoadingTest, BrokenContentIsRefusedNamingFileObjectAndField) {
    const auto error = CheckScene(Rt(), "misspelt");
    ASSERT_FALSE(error.IsOk());
    EXPECT_EQ(error.Message(), "scenes/misspelt.json: object \"Root/Kid\", field \"Probe._sped\": no such field");
    EXPECT_EQ(Rt().Scenes().FindObject("Root"), nullptr);  // nothing left built
}
