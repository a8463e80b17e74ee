/*
 * Drives one dog through three depths of the world's sea, and separately follows a splash from its
 * spawning until it is gone. The depth test moves the same dog from deep water to the shore and
 * then to dry land, so each group of checks also covers leaving the state before it. The splash
 * test needs no dog: it calls the water component directly and watches the container that effects
 * are put in.
 */
#include "tests/game/species/SpeciesTest.h"

#include "game/world/Water.h"
#include "game/world/water/WaterAgentMovement.h"

using species_test::SpeciesTest;

namespace {

// The world's sea: its surface at 0.45, a sand shore 0.3 high along its edge (x 46..48), the
// sea bed at 0.04 further out.
constexpr float SEA_LEVEL = 0.45f;
// The water here is 0.45 - 0.3 = 0.15 deep, less than the 0.25 at which a puppy floats.
const engine::Vector3 SHORE{47.0f, 0.3f, 8.0f};
const engine::Vector3 OPEN_SEA{52.0f, 0.04f, 8.0f};
// Same height as OPEN_SEA, below the surface level, so height alone cannot decide whether a dog is
// in the water.
const engine::Vector3 BEACH{38.0f, 0.04f, 8.0f};

class WaterTest : public SpeciesTest {
protected:
    game::Pet& AdoptDog() {
        game::Pet& dog = Adopt(0, pets_test::LABRADOR);
        CompleteTutorial();
        return dog;
    }
    // The behaviour tree is stopped around the warp and enabled again at the new place; the second
    // that follows gives the water state time to settle before it is checked.
    void Stand(game::Pet& dog, engine::Vector3 at) {
        StopTree(dog);
        dog.NavMeshAgent()->Warp(at);
        dog.BehaviorTree()->EnableBehavior();
        Seconds(1.0f);
    }
    static game::WaterAgentMovement& Swimming(game::Pet& dog) {
        return *dog.GetGameObject().GetComponent<game::WaterAgentMovement>();
    }
};

TEST_F(WaterTest, ADogSwimsWhereTheSeaIsDeeperThanItsBodyAndWadesOnTheShore) {
    game::Pet& dog = AdoptDog();
    // The 0.25 used below is a puppy's depth, so the expected offset holds only while the dog is
    // one.
    ASSERT_TRUE(dog.IsPuppy());
    Stand(dog, OPEN_SEA);
    ASSERT_TRUE(dog.IsInsideWater());
    EXPECT_TRUE(TreeBool(dog, "IsInsideWater"));
    EXPECT_TRUE(dog.IsSwimming());
    EXPECT_FALSE(dog.IsInteractionAvailable()) << "a swimming dog takes no taps";
    // The body floats at the surface less a puppy's depth.
    EXPECT_NEAR(dog.NavMeshAgent()->BaseOffset(), SEA_LEVEL - 0.25f - OPEN_SEA.y, 0.01f);
    const engine::Transform& ripple = *dog.GetTransform().Find("Ripple");
    EXPECT_TRUE(ripple.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(ripple.Position().y, SEA_LEVEL) << "the ripples lie on the surface";

    Stand(dog, SHORE);
    EXPECT_TRUE(dog.IsInsideWater());
    EXPECT_FALSE(dog.IsSwimming()) << "the shore is shallower than the dog's depth";
    EXPECT_EQ(dog.NavMeshAgent()->BaseOffset(), 0.0f);
    EXPECT_EQ(Swimming(dog).CurrentRotationX(), 0.0f) << "its normal tilt";
    EXPECT_TRUE(dog.GetTransform().Find("Drips")->Owner().ActiveSelf()) << "out of the deep it drips";

    Stand(dog, BEACH);
    EXPECT_FALSE(dog.IsInsideWater());
    EXPECT_FALSE(TreeBool(dog, "IsInsideWater"));
    EXPECT_FALSE(dog.IsSwimming());
    EXPECT_EQ(dog.NavMeshAgent()->BaseOffset(), 0.0f);
    EXPECT_FALSE(dog.GetTransform().Find("Ripple")->Owner().ActiveSelf());
}

TEST_F(WaterTest, ASplashAppearsAtThePointUnderTheEffectsAndFadesAway) {
    engine::GameObject* water = Rt().Scenes().FindObject("Environment/Water");
    const game::Water* sea = water ? water->GetComponent<game::Water>() : nullptr;
    ASSERT_NE(sea, nullptr);
    EXPECT_FLOAT_EQ(sea->SeaLevel(), SEA_LEVEL);
    engine::Transform& effects = *Hub().ItemsContainer();
    // Counted first because the container may already have children; the new splash is then the
    // child at index `before`.
    const int before = effects.ChildCount();
    sea->SpawnWaterSplash({52.0f, SEA_LEVEL, 8.0f});
    ASSERT_EQ(effects.ChildCount(), before + 1);
    engine::Transform& splash = *effects.GetChild(before);
    EXPECT_EQ(splash.Position(), engine::Vector3(52.0f, SEA_LEVEL, 8.0f));
    EXPECT_EQ(splash.Rotation(), engine::Quaternion::Identity());
    Seconds(1.0f);
    EXPECT_EQ(effects.ChildCount(), before) << "gone once its drops have fallen";
}

}  // namespace
