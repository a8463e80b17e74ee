/*
 * Follows a hamster through its cage: moving in and out, the wheel, the bottle, the food store and
 * its energy. Use on an open cage links cage and hamster both ways, and the parts fetched with
 * GetItemByType are then used by that hamster. Tests that measure food or energy call StopTree
 * first, so that the behaviour tree does not act in between. The player's food bag fills the
 * cage's amount, and the bottle drinks from it.
 */
#include "tests/game/species/SpeciesTest.h"

#include "engine/render/MeshRenderer.h"
#include "game/pets/PetSettings.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterCageBottle.h"
#include "game/world/items/hamster/HamsterCageWheel.h"

#include <stdexcept>

using species_test::SpeciesTest;

namespace {

class HamsterCageTest : public SpeciesTest {
protected:
    game::HamsterCage& CageBeside(const game::Pet& pet) {
        return Spawn<game::HamsterCage>(species_test::CAGE, pet.GetTransform().Position() + engine::Vector3(2.0f, 0, 0));
    }
    // As a reload does it: the hamster set down in the cage, then taken in.
    static void MoveIn(game::HamsterCage& cage, game::Hamster& hamster) {
        if (!cage.IsCageOpened()) cage.OpenCloseCage();
        hamster.GetTransform().SetPosition(cage.GetTransform().Position());
        cage.Use(hamster);
    }
    // The height of the FoodLevel child shows the store. One unit reads 0.2 and the full five read
    // 1, while an empty store stays at 0.01 instead of vanishing.
    static float FillScale(const game::HamsterCage& cage) {
        return cage.GetGameObject().GetTransform().Find("FoodLevel")->LocalScale().y;
    }
};

TEST_F(HamsterCageTest, AHamsterMovesInThroughTheOpenDoorAndOutThroughTheExit) {
    game::Hamster& hamster = AdoptHamster();
    game::HamsterCage& cage = CageBeside(hamster);
    EXPECT_FALSE(cage.CanUse()) << "closed";
    // The door object stands for the closed state: it is active while the cage is shut and
    // switched off while it is open.
    EXPECT_TRUE(cage.GetGameObject().GetTransform().Find("Door")->Owner().ActiveSelf());
    cage.OpenCloseCage();
    EXPECT_TRUE(cage.CanUse());
    EXPECT_FALSE(cage.GetGameObject().GetTransform().Find("Door")->Owner().ActiveSelf());

    cage.Use(hamster);
    EXPECT_EQ(cage.CurrentHamster(), &hamster);
    EXPECT_EQ(hamster.CurrentHamsterCage(), &cage);
    EXPECT_FALSE(cage.CanUse()) << "one hamster per cage";
    // The agent type changes with the cage and has to go back to Humanoid on leaving, as checked
    // at the end.
    EXPECT_EQ(hamster.NavMeshAgent()->AgentTypeName(), "Hamster");
    EXPECT_FALSE(IsTappable(hamster));
    EXPECT_TRUE(TreeBool(hamster, "InsideCage"));
    EXPECT_TRUE(TreeBool(hamster, "IsCageOpened"));
    cage.OpenCloseCage();
    EXPECT_FALSE(TreeBool(hamster, "IsCageOpened")) << "the hamster hears of the door";

    // The door was just closed again, so this also shows that the exit works without opening it.
    cage.GetItemByType(game::HamsterCageItemType::EXIT)->Use(hamster);
    EXPECT_EQ(cage.CurrentHamster(), nullptr);
    EXPECT_EQ(hamster.CurrentHamsterCage(), nullptr);
    EXPECT_EQ(hamster.NavMeshAgent()->AgentTypeName(), "Humanoid");
    EXPECT_TRUE(IsTappable(hamster));
    EXPECT_FALSE(TreeBool(hamster, "InsideCage"));
}

TEST_F(HamsterCageTest, TheWheelWaitsThenTurnsWhileTheHamsterSwingsAndTires) {
    game::Hamster& hamster = AdoptHamster();
    StopTree(hamster);
    game::HamsterCage& cage = CageBeside(hamster);
    cage.OpenCloseCage();
    cage.Use(hamster);
    // GetItemByType returns the common base type. The cast is valid because the part listed as
    // WHEEL is a HamsterCageWheel, and CurrentRotation is read through it below.
    auto& wheel = static_cast<game::HamsterCageWheel&>(*cage.GetItemByType(game::HamsterCageItemType::WHEEL));
    ASSERT_TRUE(wheel.CanUse());
    // Halfway up the range, so neither end of it can cut off the change measured later.
    hamster.SetEnergy(50.0f);
    const float experience = hamster.Experience();
    const engine::Quaternion still = wheel.GetTransform().Rotation();

    wheel.Use(hamster);
    // The experience is added when the run begins, not when it ends.
    EXPECT_FLOAT_EQ(hamster.Experience(), experience + 10.0f);
    EXPECT_TRUE(hamster.RunningInWheel());
    EXPECT_FALSE(wheel.CanUse());
    EXPECT_EQ(hamster.GetTransform().Parent(), cage.GetGameObject().GetTransform().Find("WheelMount"));
    // 84 frames, just short of the wait, so the wheel must not have moved yet.
    Seconds(1.4f);
    EXPECT_LT(engine::Quaternion::Angle(still, wheel.GetTransform().Rotation()), 0.01f) << "waits 1.5 s";
    // The swing goes back and forth, so its extremes are collected frame by frame; the last value
    // alone would not show them.
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowest = std::min(lowest, wheel.CurrentRotation());
        highest = std::max(highest, wheel.CurrentRotation());
    }
    // 1.4 + 1.0 s: 0.9 s of turning at 40 degrees per second.
    EXPECT_NEAR(engine::Quaternion::Angle(still, wheel.GetTransform().Rotation()), 36.0f, 2.0f);
    EXPECT_GE(lowest, -15.0f);
    EXPECT_LE(highest, 90.0f);
    EXPECT_GT(highest - lowest, 5.0f) << "the mount swings";
    // 2 per second for running, and a little more for the distance the swing carries it.
    EXPECT_LE(hamster.Energy(), 50.0f - 2.0f * 2.4f);
    EXPECT_GT(hamster.Energy(), 50.0f - 2.0f * 2.4f - 1.0f);

    wheel.CancelUse(hamster);
    EXPECT_FALSE(hamster.RunningInWheel());
    EXPECT_TRUE(wheel.CanUse());
    // Back under the common container, as otherwise the hamster would go on moving with the
    // wheel's mount.
    EXPECT_EQ(hamster.GetTransform().Parent(), Hub().PetsContainer());
    EXPECT_FALSE(IsTappable(hamster)) << "still inside the cage";
    EXPECT_TRUE(hamster.NavMeshAgent()->Enabled());
}

TEST_F(HamsterCageTest, TheBottleDrinksTheStoreUnitByUnitUntilTheHamsterIsFed) {
    game::Hamster& hamster = AdoptHamster();
    StopTree(hamster);
    game::HamsterCage& cage = CageBeside(hamster);
    cage.OpenCloseCage();
    cage.Use(hamster);
    game::HamsterCageItem& bottle = *cage.GetItemByType(game::HamsterCageItemType::BOTTLE);
    EXPECT_FALSE(bottle.CanUse()) << "an empty store";
    cage.SetCurrentAmount(3);
    ASSERT_TRUE(bottle.CanUse());
    const float limit = hamster.PetSettings()->FoodEnergyLimit();
    // Each unit feeds 30, so 45 below the limit becomes 15 below after the first and 15 above
    // after the second. One of the three units is left.
    hamster.SetFood(limit - 45.0f);
    bottle.Use(hamster);
    // Two units: the second carries the food past the limit, and the test stops the third.
    EXPECT_FLOAT_EQ(hamster.Food(), limit + 15.0f);
    EXPECT_EQ(cage.CurrentAmount(), 1);
    EXPECT_FLOAT_EQ(FillScale(cage), 0.2f);
}

TEST_F(HamsterCageTest, AHamsterFoodBagFillsTheStoreAsFarAsItHasRoom) {
    game::Hamster& hamster = AdoptHamster();
    game::HamsterCage& cage = CageBeside(hamster);
    EXPECT_FLOAT_EQ(FillScale(cage), 0.01f) << "an empty store still shows";

    // The store holds five, so there is room for one unit: it goes to 5 and the bag from 3 to 2.
    cage.SetCurrentAmount(4);
    game::Item& bag = InHand<game::Item>(species_test::HAMSTER_FOOD_BAG);
    bag.SetCurrentAmount(3);
    cage.WorldInteract(Player());
    EXPECT_EQ(cage.CurrentAmount(), 5);
    EXPECT_EQ(bag.CurrentAmount(), 2);
    EXPECT_FLOAT_EQ(FillScale(cage), 1.0f);

    // Now the room equals the two units left in the bag, so the same call fills the store and
    // empties the bag.
    cage.SetCurrentAmount(3);
    // A Ref reads as null once its object is destroyed, whereas the plain reference could no
    // longer be used to ask.
    const engine::Ref<game::Item> kept(&bag);
    cage.WorldInteract(Player());
    EXPECT_EQ(cage.CurrentAmount(), 5);
    Frames(1);
    EXPECT_EQ(Player().HandItem(), nullptr);
    EXPECT_EQ(kept.Get(), nullptr) << "the emptied bag is used up";
}

TEST_F(HamsterCageTest, ABagForAnotherKindOfPetOpensTheMenuInstead) {
    game::Hamster& hamster = AdoptHamster();
    game::HamsterCage& cage = CageBeside(hamster);
    game::Item& bag = InHand<game::Item>(species_test::DOG_FOOD_BAG);
    // Read from the bag and not written as a number, so the test holds for whatever amount a new
    // bag starts with.
    const int portions = bag.CurrentAmount();
    cage.WorldInteract(Player());
    EXPECT_EQ(cage.CurrentAmount(), 0);
    EXPECT_EQ(bag.CurrentAmount(), portions);
}

TEST_F(HamsterCageTest, APartOutsideTheListIsAnErrorNamingItsArgument) {
    game::Hamster& hamster = AdoptHamster();
    game::HamsterCage& cage = CageBeside(hamster);
    try {
        cage.GetItemByType(static_cast<game::HamsterCageItemType>(3));
        // Reached only if the call returns. FAIL leaves the test without throwing, so the handler
        // below sees nothing but the cage's own error.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "hamsterCageItemType");
    }
}

TEST_F(HamsterCageTest, RestInACageGivesMoreEnergyAndEnergyStaysWithinItsRange) {
    game::Hamster& hamster = AdoptHamster();
    StopTree(hamster);
    game::HamsterCage& cage = CageBeside(hamster);
    cage.OpenCloseCage();
    cage.Use(hamster);
    const game::PetSettings& settings = *hamster.PetSettings();
    struct Case {
        game::PetState state;
        float perSecond;
    };
    // 0.05 per second for being in the cage, and twice the resting gain on top.
    for (const Case c : {Case{game::PetState::LAY, 0.05f + 2.0f * settings.EnergyPerLay()},
                         Case{game::PetState::SIT, 0.05f + 2.0f * settings.EnergyPerSit()},
                         Case{game::PetState::STAND, 0.05f}}) {
        // State and energy are set anew in each round, so the gains of one case do not add to the
        // next.
        hamster.SetPetState(c.state);
        hamster.SetEnergy(50.0f);
        const engine::Vector3 from = hamster.GetTransform().Position();
        Seconds(2.0f);
        // Standing is the plain case: 0.05 a second for two seconds gives 0.1, so the tolerance of
        // 0.01 still tells the cage's share apart from nothing.
        EXPECT_NEAR(hamster.Energy() - 50.0f, 2.0f * c.perSecond, 0.01f) << static_cast<int>(c.state);
        EXPECT_LT((hamster.GetTransform().Position() - from).Magnitude(), 0.01f) << "a resting hamster stays put";
    }
    hamster.SetPetState(game::PetState::LAY);
    // Only 0.01 below the top. Even the cage's share alone would lead to 100.04 after a second, so
    // exactly 100 means that the value was held at its limit.
    hamster.SetEnergy(99.99f);
    Seconds(1.0f);
    EXPECT_EQ(hamster.Energy(), 100.0f);
    // Set on the hamster itself, with no wheel involved, because only the cost of running is
    // needed. At about 2 a second, the 0.01 left would fall below zero if it were not held there.
    hamster.SetRunningInWheel(true);
    hamster.SetEnergy(0.01f);
    Seconds(1.0f);
    EXPECT_EQ(hamster.Energy(), 0.0f);
}

}  // namespace
