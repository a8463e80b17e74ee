/*
 * Checks how pets share the feeding and resting items: food bowls, beds and cat climbers, plus the
 * food bags that fill the bowls. A pet takes a place through Use and gives it back through
 * CancelUse, and CanUse tells whether another may come. The tests drive these calls directly
 * instead of waiting for a pet to decide, so most effects are read right after the call. Frames
 * are run where a destroyed object must really disappear or where time has to pass.
 */
#include "game/pets/Cat.h"
#include "game/world/items/feeding/CatClimber.h"
#include "game/world/items/feeding/DogBed.h"
#include "game/world/items/feeding/FoodBowl.h"
#include "tests/game/itemfamilies/FamiliesTest.h"

using namespace families_test;
using engine::Vector3;

namespace {

class FeedingTest : public FamiliesTest {};

// The limit is tested before each portion, not after it, so the last one may overshoot and is cut
// off at 100. The puppy eats at 30 and at 70, both below 80, and stops at 100 with 3 - 2 = 1
// portion left. The adult eats at 30, 54 and 78, which leaves 5 - 3 = 2.
TEST_F(FeedingTest, PetEatsPortionsWhileBelowItsFoodLimitAndTheLastMayCarryItPast) {
    const struct {
        const char* what;
        int level;
        float food;
        int portions;
        float foodAfter;
        int portionsAfter;
    } cases[] = {
        // The dogs' limit is 80; a puppy's portion is 40, an adult's 24.
        {"puppy: 30 -> 70 -> 110, clamped", 1, 30, 3, 100, 1},
        {"adult: 30 -> 54 -> 78 -> 102, clamped", 3, 30, 5, 100, 2},
        {"adult at its limit eats nothing", 3, 80, 3, 80, 3},
        {"empty bowl", 1, 10, 0, 10, 0},
    };
    for (const auto& c : cases) {
        game::Pet& dog = Spawn(pets_test::LABRADOR, {2, 0, 8});
        dog.SetLevel(c.level);
        dog.SetFood(c.food);
        auto& bowl = Place<game::FoodBowl>("dog_food_bowl", {1, 0, 8});
        bowl.SetCurrentAmount(c.portions);
        bowl.Use(dog);
        EXPECT_FLOAT_EQ(dog.Food(), c.foodAfter) << c.what;
        EXPECT_EQ(bowl.CurrentAmount(), c.portionsAfter) << c.what;
        // The bowl stays taken even when the pet ate nothing, as in the last two cases. After
        // CancelUse the portions alone decide, so the emptied state has to be told apart from the
        // occupied one.
        EXPECT_FALSE(bowl.CanUse()) << c.what << ": in use while the pet is there";
        bowl.CancelUse(dog);
        EXPECT_EQ(bowl.CanUse(), c.portionsAfter > 0) << c.what;
    }
}

TEST_F(FeedingTest, SecondPetAtABusyBowlGetsNothingAndCannotFreeIt) {
    game::Pet& first = Spawn(pets_test::LABRADOR, {2, 0, 8});
    game::Pet& second = Spawn(pets_test::LABRADOR, {3, 0, 8});
    first.SetFood(50);
    second.SetFood(10);
    auto& bowl = Place<game::FoodBowl>("dog_food_bowl", {1, 0, 8});
    bowl.SetCurrentAmount(1);
    bowl.Use(first);
    bowl.Use(second);
    EXPECT_FLOAT_EQ(second.Food(), 10.0f);
    EXPECT_EQ(bowl.CurrentAmount(), 0);
    bowl.CancelUse(second);
    EXPECT_FALSE(bowl.CanUse());
    // An empty bowl refuses pets anyway, so the check above cannot show who holds it. With
    // portions back in, a refusal can only come from the first pet still being there.
    bowl.SetCurrentAmount(2);
    EXPECT_FALSE(bowl.CanUse()) << "still the first pet's";
    bowl.CancelUse(first);
    EXPECT_TRUE(bowl.CanUse());
}

TEST_F(FeedingTest, BowlWhosePetWentAwayIsFreeAgain) {
    game::Pet& dog = Spawn(pets_test::LABRADOR, {2, 0, 8});
    // 90 is above the dogs' limit of 80, so nothing is eaten and both portions stay. Once the dog
    // is gone, an empty bowl cannot be the reason for a refusal.
    dog.SetFood(90);
    auto& bowl = Place<game::FoodBowl>("dog_food_bowl", {1, 0, 8});
    bowl.SetCurrentAmount(2);
    bowl.Use(dog);
    // The dog is destroyed without CancelUse, so the bowl has to notice by itself that its pet no
    // longer exists.
    Rt().Destroy(dog.Owner());
    Frames(2);
    EXPECT_TRUE(bowl.CanUse());
    EXPECT_EQ(bowl.CurrentPet(), nullptr);
}

// A bowl holds 5 portions and the bag gives what still fits. In the first case 5 - 4 = 1 portion
// moves, leaving 1 in the bag; in the second the single portion moves and the bag is used up.
TEST_F(FeedingTest, FoodBagPoursWhatFitsAndAnEmptiedBagIsGone) {
    const struct {
        const char* bag;
        int bagPortions;
        int bowlPortions;
        int bowlAfter;
        int bagAfter;  // -1: destroyed
    } cases[] = {
        {"dog_food_bag", 2, 4, 5, 1},
        {"dog_food_bag", 1, 0, 1, -1},
        {"dog_food_bag", 3, 5, 5, 3},      // a full bowl takes nothing
        {"hamster_food_bag", 3, 0, 0, 3},  // a hamster's bag opens the menu instead
    };
    for (const auto& c : cases) {
        auto& bowl = Place<game::FoodBowl>("dog_food_bowl", {1, 0, 8});
        bowl.SetCurrentAmount(c.bowlPortions);
        game::Item& bag = Hold(c.bag);
        bag.SetCurrentAmount(c.bagPortions);
        // The Ref reads null once the bag is destroyed, so the checks below can ask about it
        // without touching a dead object.
        const engine::Ref<game::Item> held(&bag);
        bowl.WorldInteract(ThePlayer());
        Frames(1);
        EXPECT_EQ(bowl.CurrentAmount(), c.bowlAfter) << c.bag << " " << c.bagPortions;
        if (c.bagAfter < 0) {
            EXPECT_TRUE(IsGone(held));
            EXPECT_EQ(ThePlayer().HandItem(), nullptr);
            EXPECT_FALSE(Inventory().HasItem(Def(c.bag)));
        } else {
            ASSERT_FALSE(IsGone(held));
            EXPECT_EQ(held->CurrentAmount(), c.bagAfter);
            EXPECT_EQ(ThePlayer().HandItem(), held.Get());
        }
        // The interaction is ended and the hand emptied before the leftover bag is destroyed. The
        // next case may use the same kind, and HasItem would find a bag left over from this one.
        ThePlayer().StopInteractionWithObject();
        ThePlayer().SetHandItem(nullptr);
        if (game::Item* left = held.Get()) Inventory().DestroyItem(*left->ItemData());
        Frames(1);
    }
}

// The models are numbered from 1, so at amount 0 none of the five is shown. UpdateAmount is called
// after each change to bring the models in line with the new amount.
TEST_F(FeedingTest, FillLevelShowsTheModelOfTheAmountOnly) {
    auto& bowl = Place<game::FoodBowl>("dog_food_bowl", {1, 0, 8});
    engine::Transform& model = bowl.GetTransform();
    for (int amount = 0; amount <= 5; ++amount) {
        bowl.SetCurrentAmount(amount);
        bowl.UpdateAmount();
        for (int level = 1; level <= 5; ++level) {
            const engine::Transform* food = model.Find("Food" + std::to_string(level));
            ASSERT_NE(food, nullptr);
            EXPECT_EQ(food->Owner().ActiveSelf(), level == amount) << amount << " portions, level " << level;
        }
    }
}

TEST_F(FeedingTest, BedRestsOnePetAtATime) {
    game::Pet& dog = Spawn(pets_test::LABRADOR, {2, 0, 8});
    game::Pet& other = Spawn(pets_test::LABRADOR, {3, 0, 8});
    dog.SetEnergy(10);
    auto& bed = Place<game::DogBed>("dog_bed", {1, 0, 10});
    bed.Use(dog);
    bed.Use(other);
    EXPECT_EQ(bed.CurrentPet(), &dog);
    const float before = dog.Energy();
    Seconds(2);
    // 0.01 per second on the bed, less what the pet spends meanwhile (it stands still).
    EXPECT_NEAR(dog.Energy() - before, 0.02f, 0.005f);
    // A pet that was refused does not hold the bed, so its CancelUse must leave the resting dog in
    // place.
    bed.CancelUse(other);
    EXPECT_EQ(bed.CurrentPet(), &dog);
    bed.CancelUse(dog);
    EXPECT_EQ(bed.CurrentPet(), nullptr);
    EXPECT_TRUE(bed.CanUse());
}

TEST_F(FeedingTest, ClimberSeatsThreeCatsAndRefusesAFourth) {
    auto& climber = Place<game::CatClimber>("cat_climber", {-2, 0, 10});
    std::vector<game::Cat*> cats;
    for (int i = 0; i < 4; ++i) cats.push_back(&Spawn<game::Cat>(pets_test::CAT, {-3.0f + i, 0, 9}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(climber.CanUse()) << i;
        climber.Use(*cats[i]);
        EXPECT_EQ(climber.PetAt(i), cats[i]);
    }
    EXPECT_FALSE(climber.CanUse());
    EXPECT_FALSE(climber.GetAvailableIndex().has_value());
    climber.Use(*cats[3]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(climber.PetAt(i), cats[i]) << "nobody is pushed off spot " << i;
    climber.CancelUse(*cats[3]);  // held no spot: nothing to free
    EXPECT_FALSE(climber.CanUse());

    // Freeing the middle spot shows that spots are tracked one by one: index 1 becomes available
    // while cats 0 and 2 keep theirs, and the fourth cat is seated there, not at the end.
    climber.CancelUse(*cats[1]);
    EXPECT_EQ(climber.GetAvailableIndex(), 1);
    climber.Use(*cats[3]);
    EXPECT_EQ(climber.PetAt(1), cats[3]);
}

}  // namespace
