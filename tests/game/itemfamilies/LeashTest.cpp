/*
 * Checks the leash from both ends: the item in the player's hand, which holds the animals and one
 * rope for each, and the animals, which enter and leave the LEASH state. Animals are attached by
 * tapping them with the leash in hand or by calling Use on it, and are released by a second tap,
 * CancelUse, putting the leash away, leaving the world or their own destruction. After a release
 * the tests look at what hangs on it: the pet list, the ropes, the player's speed and the
 * navigation arrow.
 */
#include "engine/render/LineRenderer.h"
#include "game/pets/Dog.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/doors/StrayPet.h"
#include "game/world/items/leash/Leash.h"
#include "tests/game/itemfamilies/FamiliesTest.h"

using namespace families_test;
using engine::Vector3;

namespace {

class LeashTest : public FamiliesTest {
protected:
    LeashTest() { CompleteTutorial(); }  // the pets' trees run, so taps reach them
    float PlayerSpeed() { return ThePlayer().PlayerController()->MaximalSpeed(); }
    game::PlayerNavigation& Navigation() { return *ThePlayer().PlayerNavigation(); }
};

// Eleven points make ten equal steps of t, so index 5 is the middle. With both ends at height 1
// the middle sits at 1 - 0.75 * 0.1 = 0.925. The first and last points must equal the two ends
// exactly, or the rope would come away from the hand or the collar.
TEST(LeashCurveTest, RopeSagsBelowTheLowerEndFromTheHandToTheAnimal) {
    const Vector3 hand{0, 1, 0};
    const Vector3 collar{2, 1, 0};
    const std::vector<Vector3> points = game::Leash::Curve(hand, collar);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), hand);
    EXPECT_EQ(points.back(), collar);
    EXPECT_NEAR(points[5].y, 1.0f - 0.075f, 1e-5f) << "t = 0.5 lies three quarters of the 0.1 sag below";
    for (const Vector3& point : points) EXPECT_LE(point.y, 1.0f);
    // Uneven ends sag below the lower one.
    const std::vector<Vector3> slope = game::Leash::Curve({0, 1.2f, 0}, {0, 0.4f, 4});
    // Index 7 is t = 0.7, still short of the lower end at 0.4, yet already below it. A straight
    // line would be at 1.2 - 0.7 * 0.8 = 0.64 there.
    EXPECT_LT(slope[7].y, 0.4f);
}

TEST_F(LeashTest, LeashHoldsAsManyPetsAsItsAmountAndSetsTheWalkingSpeed) {
    const float walking = PlayerSpeed();
    auto& leash = Hold<game::LeashItem>("double_leash");
    std::vector<game::Dog*> dogs;
    for (int i = 0; i < 3; ++i) dogs.push_back(&Spawn<game::Dog>(pets_test::LABRADOR, {1.0f + i, 0, 9}));
    Frames(2);
    // The dogs are tapped in order, so the first two fill the leash and the third finds no room.
    for (game::Dog* dog : dogs) dog->WorldInteract(ThePlayer());
    EXPECT_EQ(leash.CurrentPets().size(), 2u);
    EXPECT_EQ(leash.CurrentLeashes().size(), 2u);
    EXPECT_FALSE(dogs[2]->IsLeashed()) << "a third tap leashes nothing";
    EXPECT_EQ(dogs[0]->PetState(), game::PetState::LEASH);
    EXPECT_EQ(leash.GetAmountTitle(), "2/2");
    EXPECT_LT(PlayerSpeed(), walking);

    Frames(1);
    const std::vector<Vector3>& rope = leash.CurrentLeashes()[0]->LeashSections();
    ASSERT_EQ(rope.size(), 11u);
    EXPECT_LT(Vector3::Distance(rope.back(), dogs[0]->LeashPoint()->Position()), 1e-3f);

    dogs[0]->WorldInteract(ThePlayer());  // a leashed pet is let go
    EXPECT_FALSE(dogs[0]->IsLeashed());
    EXPECT_EQ(dogs[0]->PetState(), game::PetState::STAND);
    EXPECT_LT(PlayerSpeed(), walking) << "one pet still leashed";

    // The leash is put away, not destroyed, so the reference to it stays usable. The second dog
    // was still attached, which makes this release and the return to the walking speed observable.
    ThePlayer().SetHandItem(nullptr);  // put away: everything lets go
    Frames(1);
    EXPECT_TRUE(leash.CurrentPets().empty());
    EXPECT_FALSE(dogs[1]->IsLeashed());
    EXPECT_FLOAT_EQ(PlayerSpeed(), walking);
    EXPECT_FALSE(Navigation().IsShowing());
}

// A stray uses up room on the leash like a pet does, but it turns on the arrow and does not slow
// the player.
TEST_F(LeashTest, StrayOnTheLeashPointsTheArrowAtTheShelterAndLeavesTheSpeed) {
    const float walking = PlayerSpeed();
    auto& leash = Hold<game::LeashItem>("leash");
    engine::GameObject& strayObject = Rt().CreateObject("Stray");
    auto& stray = strayObject.AddComponent<game::StrayPet>();
    leash.Use(stray);
    EXPECT_EQ(leash.GetStrayPet(), &stray);
    EXPECT_EQ(stray.PetState(), game::PetState::LEASH);
    EXPECT_TRUE(Navigation().IsShowing());
    EXPECT_EQ(Navigation().TargetNavigationPlace().Title, "Animal Shelter");
    EXPECT_FLOAT_EQ(PlayerSpeed(), walking);
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {1, 0, 9});
    leash.Use(dog);
    EXPECT_FALSE(dog.IsLeashed()) << "the stray fills a leash of one";

    leash.CancelUse(stray);
    EXPECT_EQ(leash.GetStrayPet(), nullptr);
    EXPECT_FALSE(Navigation().IsShowing());
    EXPECT_EQ(leash.GetAmountTitle(), "0/1");
}

TEST_F(LeashTest, LeavingTheWorldLetsEveryPetGoAndTheRopesGoWithThem) {
    auto& leash = Hold<game::LeashItem>("leash");
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {1, 0, 9});
    Frames(2);
    dog.WorldInteract(ThePlayer());
    ASSERT_EQ(leash.CurrentLeashes().size(), 1u);
    // The rope is held through a Ref because it is destroyed during the scene change, while the
    // leash itself is carried along and read again afterwards.
    const engine::Ref<game::Leash> rope(leash.CurrentLeashes()[0]);

    Hub().LoadShopScene({0, 0, 20}, true);
    // The load needs time to finish; the shop's scene manager being there proves that the world
    // was really left before the leash is checked.
    Seconds(2);
    ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    EXPECT_TRUE(leash.CurrentPets().empty());
    EXPECT_EQ(rope.Get(), nullptr);
    EXPECT_EQ(leash.GetAmountTitle(), "0/1");
}

TEST_F(LeashTest, RopeTakesTheColourOfTheLeashInTheHand) {
    auto& leash = Hold<game::LeashItem>("leash");
    // The colour is chosen before the dog is attached, so the rope has to take it from the item
    // when it is made and not from the kind's default.
    leash.SetColorVariation(1);
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {1, 0, 9});
    leash.Use(dog);
    Frames(1);
    const auto* line = leash.CurrentLeashes()[0]->Owner().GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LineColor(), leash.ItemData()->GetColorVariation(1).VariationColor());
    EXPECT_FLOAT_EQ(line->Width(), game::Leash::LINE_WIDTH);
}

TEST_F(LeashTest, LeashWhoseAnimalIsGoneDropsIt) {
    auto& leash = Hold<game::LeashItem>("leash");
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {1, 0, 9});
    leash.Use(dog);
    const engine::Ref<game::Leash> rope(leash.CurrentLeashes()[0]);
    // No CancelUse comes before the destroy. The leash has to drop the dead dog and its rope
    // itself, otherwise its single place would stay taken and the next dog would be refused.
    Rt().Destroy(dog.Owner());
    Frames(2);
    EXPECT_TRUE(leash.CurrentPets().empty());
    EXPECT_EQ(rope.Get(), nullptr);
    auto& next = Spawn<game::Dog>(pets_test::LABRADOR, {2, 0, 9});
    leash.Use(next);
    EXPECT_TRUE(next.IsLeashed()) << "room again";
}

}  // namespace
