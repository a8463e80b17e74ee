/*
 * Checks a parrot's flight, its landings and what it does with a hamster in its paws. SetFlying
 * only states the wish; the height follows over the next frames, and reaching the ground fires the
 * land callback, which by default drops the carried pet. Tests that count landings replace that
 * callback, while the carrying tests leave it alone because the drop is what they watch.
 */
#include "tests/game/species/SpeciesTest.h"

#include "game/pets/FlyMovement.h"
#include "game/pets/Parrot.h"

using species_test::SpeciesTest;

namespace {

class ParrotTest : public SpeciesTest {
protected:
    game::Parrot& AdoptParrot(int slot = 0) {
        auto& parrot = static_cast<game::Parrot&>(Adopt(slot, species_test::PARROT));
        CompleteTutorial();
        EXPECT_TRUE(parrot.IsBehaviorStarted());
        return parrot;
    }
    // The flying height is the agent's base offset above the ground under it, not a world height,
    // so 0 means standing on any ground.
    static float Height(const game::Parrot& parrot) { return parrot.NavMeshAgent()->BaseOffset(); }
    // Counts the landings in place of the parrot's own drop.
    int& CountLandings(game::Parrot& parrot) {
        // The count is a member and is returned by reference, so a test sees later landings
        // through the variable it already holds. A call starts again from 0.
        _landings = 0;
        parrot.FlyMovement()->SetLandCallback([this] { ++_landings; });
        return _landings;
    }

private:
    int _landings = 0;
};

TEST_F(ParrotTest, AFlightRisesIntoTheCurvesRangeAndSinksToOneLandingPerFlight) {
    game::Parrot& parrot = AdoptParrot();
    int& landings = CountLandings(parrot);
    game::FlyMovement& flight = *parrot.FlyMovement();
    ASSERT_TRUE(flight.IsFlying());
    // The climb from the ground has to be over before sampling starts, or its low heights would
    // count as the lowest.
    Seconds(3.0f);
    // Both start values lie outside the expected range of 0.75 to 1.25, so the first sample
    // replaces them.
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, Height(parrot));
        highest = std::max(highest, Height(parrot));
    }
    EXPECT_GE(lowest, 0.75f - 0.02f);
    EXPECT_LE(highest, 1.25f + 1e-4f);
    EXPECT_NEAR(parrot.Animator()->GetFloat("GroundOffset"), Height(parrot), 1e-5f);
    EXPECT_EQ(landings, 0);

    flight.SetFlying(false);
    Seconds(2.0f);
    EXPECT_EQ(Height(parrot), 0.0f);
    EXPECT_EQ(landings, 1);
    // A parrot resting on the ground stays at height 0 for many frames; the callback must not fire
    // again for them.
    Seconds(1.0f);
    EXPECT_EQ(landings, 1) << "once per landing";

    flight.SetFlying(true);
    Seconds(1.0f);
    flight.SetFlying(false);
    Seconds(2.0f);
    EXPECT_EQ(landings, 2) << "again after flying again";
}

TEST_F(ParrotTest, TakingOffIsNotALandingEvenInShortFrames) {
    game::Parrot& parrot = AdoptParrot();
    game::FlyMovement& flight = *parrot.FlyMovement();
    // The parrot is brought down before counting begins, so this first landing is not in the
    // count.
    flight.SetFlying(false);
    Seconds(2.0f);
    int& landings = CountLandings(parrot);
    // Frames of a quarter of the usual time: the first rises less than 0.01.
    Rt().GetTime().SetTimeScale(0.25f);
    flight.SetFlying(true);
    Frames(3);
    Rt().GetTime().SetTimeScale(1.0f);
    EXPECT_GT(Height(parrot), 0.0f);
    EXPECT_EQ(landings, 0);
}

TEST_F(ParrotTest, APickedUpHamsterStaysInThePawsUntilTheTappedParrotLands) {
    game::Parrot& parrot = AdoptParrot();
    game::Hamster& hamster = static_cast<game::Hamster&>(Adopt(1, pets_test::HAMSTER));
    Frames(2);
    parrot.FlyMovement()->SetFlying(false);
    Seconds(2.0f);
    // The hamster is taken on the ground, so the lift-off that follows is the moment at which a
    // false landing would drop it.
    parrot.PickUpPet(hamster);
    ASSERT_EQ(parrot.PetMount(), &hamster);
    parrot.FlyMovement()->SetFlying(true);
    Rt().GetTime().SetTimeScale(0.25f);
    Frames(3);
    Rt().GetTime().SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(parrot.PetMount(), &hamster) << "lifting off drops nothing";
    EXPECT_EQ(hamster.GetTransform().Parent(), parrot.MountTransform());

    parrot.WorldInteract(Player());
    EXPECT_FALSE(parrot.FlyMovement()->IsFlying());
    EXPECT_EQ(parrot.PetState(), game::PetState::STAND);
    Seconds(2.0f);
    EXPECT_EQ(parrot.PetMount(), nullptr) << "the landing lets it go";
    EXPECT_EQ(hamster.GetTransform().Parent(), Hub().PetsContainer());
}

TEST_F(ParrotTest, AParrotOnTheGroundPicksUpAStandingHamsterButNeverTheSameTwiceInARow) {
    game::Parrot& parrot = AdoptParrot();
    auto& first = static_cast<game::Hamster&>(Adopt(1, pets_test::HAMSTER));
    auto& second = static_cast<game::Hamster&>(Adopt(2, pets_test::HAMSTER));
    Frames(2);
    StopTree(first);
    StopTree(second);
    first.SetPetState(game::PetState::STAND);
    second.SetPetState(game::PetState::STAND);
    // One meeting need not lead to a pickup, so it is repeated up to 300 times and stops once
    // something is held. An expected refusal therefore goes through all 300 tries.
    const auto meetUntilPicked = [&](game::Hamster& hamster) {
        for (int i = 0; i < 300 && !parrot.PetMount(); ++i) parrot.PetInteractEnter(hamster);
        return parrot.PetMount() == &hamster;
    };
    EXPECT_FALSE(meetUntilPicked(first)) << "flying";

    // No frames run before the meetings, so the parrot has had no time to sink: the flying flag
    // decides, not the height.
    parrot.FlyMovement()->SetFlying(false);
    EXPECT_TRUE(meetUntilPicked(first));
    EXPECT_EQ(parrot.PetState(), game::PetState::FOLLOW);
    parrot.DropPetMount();
    // Grounds the parrot again, so that flying cannot be the reason for refusing the first
    // hamster.
    parrot.FlyMovement()->SetFlying(false);
    EXPECT_FALSE(meetUntilPicked(first)) << "not the one picked up last";
    EXPECT_TRUE(meetUntilPicked(second));
}

TEST_F(ParrotTest, OverTheSeaAParrotKeepsHalfAUnitAboveTheSurface) {
    game::Parrot& parrot = AdoptParrot();
    // Flying is switched off before the move, so the flight seen later must have been started by
    // the water.
    parrot.FlyMovement()->SetFlying(false);
    parrot.NavMeshAgent()->Warp({50.0f, 0.0f, 8.0f});
    Seconds(3.0f);
    ASSERT_TRUE(parrot.IsInsideWater()) << "the sea's volume told it";
    EXPECT_TRUE(parrot.FlyMovement()->IsFlying()) << "a parrot never lands on water";
    // The sea bed lies at 0.04 (sand): 0.45 + 0.5 above the world is 0.91 above the sand.
    EXPECT_NEAR(parrot.FlyMovement()->TargetOffset(), 0.45f + 0.5f - 0.04f, 0.02f);
    EXPECT_NEAR(Height(parrot), parrot.FlyMovement()->TargetOffset(), 0.02f);
}

}  // namespace
