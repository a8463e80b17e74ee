#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A content scene loaded, so the active scene is not the persistent one.
class ParentingTest : public testing_support::RuntimeTest {
protected:
    ParentingTest() {
        Rt().Scenes().LoadScene("alpha", LoadMode::Single);
        Frames(1);
    }
};

// A thrown item leaves the persistent hand: it must stay persistent, not drop into the active scene.
TEST_F(ParentingTest, AChildLetGoStaysInTheSceneOfItsOldRoot) {
    GameObject& hand = Rt().CreateObject("Hand");
    Rt().Scenes().MarkPersistent(hand);
    GameObject& item = Rt().CreateObject("Item");
    item.GetTransform().SetParent(&hand.GetTransform(), false);
    ASSERT_EQ(item.GetScene(), &Rt().Scenes().PersistentScene());

    item.GetTransform().SetParent(nullptr, true);
    EXPECT_EQ(item.GetScene(), &Rt().Scenes().PersistentScene());
    EXPECT_NE(&Rt().Scenes().ActiveScene(), &Rt().Scenes().PersistentScene());
    EXPECT_EQ(item.GetTransform().Parent(), nullptr);
}

TEST_F(ParentingTest, AChildOfAnActiveSceneObjectLetGoStaysInThatScene) {
    GameObject& table = Rt().CreateObject("Table");
    GameObject& cup = Rt().CreateObject("Cup");
    cup.GetTransform().SetParent(&table.GetTransform(), false);
    cup.GetTransform().SetParent(nullptr, true);
    EXPECT_EQ(cup.GetScene(), &Rt().Scenes().ActiveScene());
    EXPECT_EQ(cup.GetScene(), table.GetScene());
}

}  // namespace
