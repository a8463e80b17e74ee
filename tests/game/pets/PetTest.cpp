/*
 * Checks a single pet over time: its needs, speed, growth, poops, trick countdowns and the record
 * it saves. Tests that need it moving or counting down complete the tutorial first, because until
 * then the pet's behavior is not started. Others set values and call the update methods directly,
 * so that no frame changes the numbers in between.
 */
#include "tests/game/pets/PetsTest.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/object/Transform.h"
#include "game/pets/PetSettings.h"
#include "game/world/items/ItemController.h"

#include <cmath>

using pets_test::PetsTest;

namespace {

TEST_F(PetsTest, BeforeTheTutorialEndsAPetStandsStillAndKeepsItsNeeds) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    const float food = pet.Food();
    Seconds(3);
    EXPECT_FALSE(pet.IsBehaviorStarted());
    EXPECT_EQ(pet.Food(), food);
    EXPECT_EQ(pet.ActualSpeed(), 0.0f);
}

// Both needs are compared with what the settings predict. Food falls by the elapsed time, 600
// frames at 1/60 making 10 seconds, so HungryPerTick acts as a rate per second.
TEST_F(PetsTest, EnergyFallsWithTheDistanceWalkedAndFoodWithTime) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    CompleteTutorial();
    ASSERT_TRUE(pet.IsBehaviorStarted());
    const float energy = pet.Energy();
    const float food = pet.Food();
    float walked = 0.0f;
    engine::Vector3 last = pet.GetTransform().Position();
    const int frames = 600;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        const engine::Vector3 now = pet.GetTransform().Position();
        // Summed frame by frame, since the straight line from start to end would be too short for
        // a pet that turns on its way.
        walked += (now - last).Magnitude();
        last = now;
    }
    ASSERT_GT(walked, 1.0f) << "the pet wanders on the mesh";
    const game::PetSettings& settings = *pet.PetSettings();
    EXPECT_NEAR(energy - pet.Energy(), walked * settings.EnergyPerSpeed(), 0.02f);
    EXPECT_NEAR(food - pet.Food(), frames * FRAME_SECONDS * settings.HungryPerTick(), 0.02f);
    EXPECT_FLOAT_EQ(pet.TotalEnergy(), pet.Energy() / 100.0f);
}

// The updates add a signed amount and then clamp: 0.05 - 0.1 stops at 0, 90 + 40 at 100, and 3 -
// 10 at 0.
TEST_F(PetsTest, NeedsStayWithinZeroAndAHundred) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    pet.SetFood(0.05f);
    pet.UpdateHungry(-0.1f);
    EXPECT_EQ(pet.Food(), 0.0f);
    pet.SetFood(90.0f);
    pet.UpdateHungry(40.0f);
    EXPECT_EQ(pet.Food(), 100.0f);
    pet.SetEnergy(3.0f);
    pet.UpdateEnergy(-10.0f);
    EXPECT_EQ(pet.Energy(), 0.0f);
}

TEST_F(PetsTest, TooTiredOrTooHungryAPetRefusesATap) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    struct Case {
        float energy, food;
        bool accepts;
    };
    // Critical values 0.9: strictly above refuses; tiredness is asked first.
    for (const Case c : {Case{10.5f, 100, true}, Case{9.5f, 100, false}, Case{100, 10.5f, true}, Case{100, 9.5f, false},
                         Case{5, 5, false}}) {
        // The limit applies to what is missing from 100: energy 10.5 leaves 0.895 missing, which
        // is under 0.9 and accepted, while 9.5 leaves 0.905 and is refused. Food works the same
        // way.
        pet.SetEnergy(c.energy);
        pet.SetFood(c.food);
        EXPECT_EQ(pet.IsInteractionAvailable(), c.accepts) << c.energy << " " << c.food;
    }
    // Both needs are filled again so that swimming is the one reason left to refuse.
    pet.SetEnergy(100);
    pet.SetFood(100);
    pet.SetIsSwimming(true);
    EXPECT_FALSE(pet.IsInteractionAvailable()) << "a swimming pet ignores taps";
}

TEST_F(PetsTest, ThePetsSpeedFollowsItsEnergy) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    CompleteTutorial();
    const game::PetSettings& settings = *pet.PetSettings();
    struct Case {
        float energy, speed;
    };
    // A puppy at scale 0.6; exactly 35 and 65 already select the faster speed.
    for (const Case c : {Case{20, settings.PantingSpeed()}, Case{35, settings.WalkSpeed()}, Case{50, settings.WalkSpeed()},
                         Case{65, settings.RunSpeed()}, Case{100, settings.RunSpeed()}}) {
        pet.SetEnergy(c.energy);
        // The fraction is stored apart from the energy and no frame runs here to refresh it, so it
        // is set by hand before the speeds are worked out.
        pet.SetTotalEnergy(c.energy / 100.0f);
        pet.UpdateMovementValues();
        EXPECT_FLOAT_EQ(pet.MovementSpeed(), c.speed * pet.PuppyScale()) << c.energy;
    }
}

TEST_F(PetsTest, EnoughExperienceGrowsAPuppyUpOnceWithAdultScaleAndSpeeds) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    CompleteTutorial();
    ASSERT_EQ(pet.Level(), 1);
    ASSERT_TRUE(pet.IsPuppy());
    EXPECT_FLOAT_EQ(pet.GetTransform().LocalScale().x, pet.PuppyScale());
    engine::BehaviorTree& tree = *pet.BehaviorTree();
    ASSERT_NE(tree.GetVariableValue<bool>("IsPuppy"), nullptr);
    EXPECT_TRUE(*tree.GetVariableValue<bool>("IsPuppy"));

    pet.IncreaseExperience(0.0f);
    // Zero and negative amounts are ignored, so experience cannot be taken away through this call.
    pet.IncreaseExperience(-5.0f);
    EXPECT_EQ(pet.Experience(), 0.0f);

    // No frame follows, so level, tree variable, scale and speeds all have to change within the
    // call itself. The jump also shows that a level can be skipped.
    pet.IncreaseExperience(350.0f);  // past two thresholds at once: level 3
    EXPECT_EQ(pet.Level(), 3);
    EXPECT_FALSE(pet.IsPuppy());
    EXPECT_FALSE(*tree.GetVariableValue<bool>("IsPuppy"));
    EXPECT_FLOAT_EQ(pet.CurrentScale(), pet.AdultScale());
    EXPECT_FLOAT_EQ(pet.GetTransform().LocalScale().x, pet.AdultScale());
    EXPECT_FLOAT_EQ(pet.RunSpeed(), pet.PetSettings()->RunSpeed() * pet.AdultScale());
}

TEST_F(PetsTest, APoopIsDueAfterItsDelayAndWaitsWhileTheWorldIsFull) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    EXPECT_FALSE(pet.IsPoop()) << "not before the first delay";
    // Runs to half a second past the due time, a margin for the rounding to whole frames.
    Seconds(pet.NextPoopTime() - static_cast<float>(Rt().GetTime().TimeSinceStart()) + 0.5f);
    EXPECT_TRUE(pet.IsPoop());
    for (int i = 0; i < 30; ++i) pet.Poop();  // the world's cap
    EXPECT_EQ(Hub().ItemController()->PoopsAmount(), 30);
    Seconds(pet.NextPoopTime() - static_cast<float>(Rt().GetTime().TimeSinceStart()) + 0.5f);
    // Read before IsPoop, because asking while the world is full moves the due time on; read
    // afterwards, there would be no earlier value to compare with.
    const float due = pet.NextPoopTime();
    EXPECT_FALSE(pet.IsPoop()) << "postponed, not made";
    EXPECT_GT(pet.NextPoopTime(), due);
}

TEST_F(PetsTest, AFrameWithoutTimeMeasuresNoSpeedAndNothingNonFiniteIsSaved) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    CompleteTutorial();
    Seconds(1);
    // Frames still run but last no time, so distance over time would be 0 / 0, and a NaN speed
    // could spread into the energy.
    Rt().GetTime().SetTimeScale(0.0f);
    Frames(3);
    EXPECT_TRUE(std::isfinite(pet.ActualSpeed()));
    EXPECT_EQ(pet.ActualSpeed(), 0.0f);
    Rt().GetTime().SetTimeScale(1.0f);

    pet.SetEnergy(std::nanf(""));
    pet.SetExperience(INFINITY);
    // The record takes 0 for values that are not finite; the infinite experience does not turn
    // into the highest level.
    const game::PetSave record = pet.ToPetSave();
    EXPECT_EQ(record.Energy, 0.0f);
    EXPECT_EQ(record.Experience, 0.0f);
}

TEST_F(PetsTest, TrickCountdownsRunOutAndAreSavedInOrder) {
    game::Pet& pet = Adopt(0, pets_test::LABRADOR);
    CompleteTutorial();
    // Shorter than a frame of about 0.0167 seconds, so one frame uses it up, and its entry has to
    // go from the saved list as well.
    pet.AddActionCountdown("sit", 0.01f);
    pet.AddActionCountdown("roll", 10.0f);
    pet.AddActionCountdown("roll", 12.0f);  // one entry per trick
    Frames(1);
    EXPECT_EQ(pet.GetActionCountdown("sit"), 0.0f);
    ASSERT_EQ(pet.Sav_CountdownSave().size(), 1u);
    // The second call replaced the 10, and one frame has been taken off: 12 - 0.0167 is about
    // 11.983.
    EXPECT_NEAR(pet.GetActionCountdown("roll"), 12.0f - FRAME_SECONDS, 1e-4f);
}

}  // namespace
