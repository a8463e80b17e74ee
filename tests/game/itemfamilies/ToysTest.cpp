/*
 * Exercises the toys that pets carry, chew, eat or chase, and the throwing and floating they share
 * as objects in the world. Use puts a toy to a pet and CancelUse ends it; between the two, the
 * pet's mouth and the toy's current pet must agree. Consumable toys are destroyed by their last
 * use, and that shows in two steps: the mouth and the item table are empty at once, while the
 * object itself goes with the next frame. Values that grow with time, such as experience, are read
 * before and after a stretch of simulated seconds and compared with a tolerance.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/pets/Cat.h"
#include "game/pets/Dog.h"
#include "game/world/Water.h"
#include "game/world/items/ThrowableItem.h"
#include "game/world/items/toys/CatYarnBall.h"
#include "game/world/items/toys/DogChewToy.h"
#include "game/world/items/toys/DogStick.h"
#include "game/world/items/toys/DogTreat.h"
#include "game/world/items/toys/LaserPointer.h"
#include "game/world/items/toys/LaserPointerTarget.h"
#include "tests/game/itemfamilies/FamiliesTest.h"

using namespace families_test;
using engine::Vector3;

namespace {

class ToysTest : public FamiliesTest {
protected:
    // The result is a reference, so the item must carry a Rigidbody on its own object, not on a
    // child.
    static engine::Rigidbody& Body(game::Item& item) { return *item.Owner().GetComponent<engine::Rigidbody>(); }
};

TEST_F(ToysTest, ThrowGivesAnImpulseBetweenTheMinimalAndMaximalForce) {
    // The four pairs fit 13 times the power, held between 5 and 13: power 0 is raised to 5, 0.5
    // gives 6.5, 1 gives 13, and 2 is cut back to 13.
    for (const auto& [power, impulse] : {std::pair{0.0f, 5.0f}, {0.5f, 6.5f}, {1.0f, 13.0f}, {2.0f, 13.0f}}) {
        PutPlayerAt({0, 0, 12});
        auto& ball = Hold<game::ThrowableItem>("tennis_ball");
        ball.Throw(power, {1, 0, 0});
        Frames(1);
        const engine::Rigidbody& body = Body(ball);
        // An impulse changes velocity by impulse divided by mass. The throw points along x, so
        // gravity, which acts on y, does not disturb this value.
        EXPECT_NEAR(body.Velocity().x, impulse / body.Mass(), 0.05f) << power;
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_FALSE(Inventory().HasItem(*ball.ItemData())) << power;
        EXPECT_EQ(Items().GetPetItems(*ball.ItemData()).back(), &ball) << power;
        EXPECT_EQ(ball.GetTransform().Parent(), Hub().ItemsContainer());
        // The throw entered the ball in the item table, so it is taken out before being destroyed,
        // and the next round starts without an entry for it.
        Items().RemovePetItem(ball);
        Rt().Destroy(ball.Owner());
    }
}

TEST_F(ToysTest, ToyFallenIntoWaterFloatsJustUnderTheSurfaceUntilTakenOut) {
    // The world's sea, dropped into where it is deep (its bed lies well under the surface there).
    engine::GameObject* sea = Rt().Scenes().FindObject("Environment/Water");
    ASSERT_NE(sea, nullptr);
    const game::Water* water = sea->GetComponent<game::Water>();
    ASSERT_NE(water, nullptr);
    // Placed 2 above the surface, the ball falls in by itself. The four seconds that follow cover
    // both the fall and the settling.
    auto& ball = Place<game::ThrowableItem>("tennis_ball", {52, water->SeaLevel() + 2, 8});
    Seconds(4);
    ASSERT_TRUE(ball.IsUnderWater());
    EXPECT_NEAR(ball.GetTransform().Position().y, water->SeaLevel() - 0.01f, 0.03f);
    const Vector3 settled = ball.GetTransform().Position();
    Seconds(1);
    EXPECT_LT(Vector3::Distance(settled, ball.GetTransform().Position()), 0.02f) << "it stopped drifting";

    // Floating changes how the body moves, so picking the ball up has to undo it. Gravity must be
    // on again, or the ball would hang in the air at the next throw.
    ball.Pickup(ThePlayer());
    EXPECT_FALSE(ball.IsUnderWater());
    EXPECT_TRUE(Body(ball).UseGravity());
}

TEST_F(ToysTest, WearingStickUsedUpInTheMouthLeavesTheMouthEmpty) {
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {2, 0, 8});
    auto& stick = Place<game::DogStick>("sturdy_stick", {2, 0, 9});
    // Enough for two uses: after the first the title reads 10%, and the second uses the stick up
    // while it is in the mouth.
    stick.SetCurrentAmount(2);
    stick.Use(dog);
    EXPECT_EQ(dog.ItemInMouth(), &stick);
    EXPECT_EQ(stick.GetAmountTitle(), "10%");
    stick.CancelUse(dog);
    EXPECT_EQ(dog.ItemInMouth(), nullptr);
    const engine::Ref<game::Item> held(&stick);
    stick.Use(dog);
    EXPECT_EQ(dog.ItemInMouth(), nullptr) << "used up: the mouth reads empty at once";
    // The stick can still be asked for its kind here, because the destroy takes effect with the
    // next frame.
    EXPECT_TRUE(Items().GetPetItems(*stick.ItemData()).empty());
    Frames(1);
    EXPECT_TRUE(IsGone(held));
}

// The counter goes 1, 2, 3, 4 over the first four drops, and the fifth sets it back to 0. Each
// round brings a new dog as follower, since a drop lets the current ones go.
TEST_F(ToysTest, StickIsHandedToTheFollowersFourTimesThenDroppedWithout) {
    auto& carrier = Spawn<game::Dog>(pets_test::LABRADOR, {2, 0, 8});
    auto& stick = Place<game::DogStick>("stick", {2, 0, 9});
    std::vector<engine::GameObject*> followers;
    for (int drop = 1; drop <= 5; ++drop) {
        auto& follower = Spawn<game::Dog>(pets_test::LABRADOR, {3, 0, 8});
        followers.push_back(&follower.Owner());
        follower.FollowPet(carrier, 10);
        stick.Use(carrier);
        stick.CancelUse(carrier);
        EXPECT_TRUE(carrier.InteractionChildren().empty()) << drop << ": the followers are let go";
        EXPECT_EQ(stick.PlayActionCounter(), drop < 5 ? drop : 0) << drop;
    }
    // Dogs nearby would join a dog that takes up a stick: send them away first.
    for (engine::GameObject* follower : followers) Rt().Destroy(*follower);
    Frames(1);
    stick.Use(carrier);
    stick.CancelUse(carrier);  // nobody follows: nothing is handed off
    // The counter was already 0 after the fifth drop; a drop with a follower would have made it 1,
    // so staying at 0 shows that followers are what it counts.
    EXPECT_EQ(stick.PlayActionCounter(), 0);
}

TEST_F(ToysTest, TreatIsEatenAtOnce) {
    auto& dog = Spawn(pets_test::LABRADOR, {2, 0, 8});
    dog.SetFood(50);
    auto& treat = Place<game::DogTreat>("dog_treat", {2, 0, 9});
    const float experience = dog.Experience();
    const engine::Ref<game::Item> held(&treat);
    treat.Use(dog);
    EXPECT_FLOAT_EQ(dog.Experience() - experience, 10.0f);  // found 5, eaten 5
    EXPECT_FLOAT_EQ(dog.Food(), 55.0f);
    EXPECT_TRUE(Items().GetPetItems(*treat.ItemData()).empty());
    Frames(1);
    EXPECT_TRUE(IsGone(held));
}

TEST_F(ToysTest, ChewToyIsTakenOnlyInsideItsWindowsAndCarriedInWater) {
    auto& dog = Spawn<game::Dog>(pets_test::LABRADOR, {2, 0, 8});
    auto& toy = Place<game::DogChewToy>("chew_bone", {2, 0, 9});
    // The first row is accepted and each other row moves one value out of its window: food too
    // high, energy too low, food too low. Both windows have to fit for the toy to be taken.
    for (const auto& [food, energy, takes] :
         {std::tuple{50.0f, 50.0f, true}, {100.0f, 50.0f, false}, {50.0f, 0.0f, false}, {0.0f, 50.0f, false}}) {
        dog.SetFood(food);
        dog.SetEnergy(energy);
        EXPECT_EQ(toy.IsInteract(dog), takes) << food << " " << energy;
    }

    // In water the dog may still hold the toy but does not chew it, so neither experience nor the
    // toy's amount changes. Chewing on land costs one portion when it ends.
    dog.SetInsideWater(true);
    const int amount = toy.CurrentAmount();
    toy.Use(dog);
    EXPECT_FALSE(toy.IsChewing());
    EXPECT_EQ(dog.ItemInMouth(), &toy);
    const float experience = dog.Experience();
    Seconds(1);
    EXPECT_FLOAT_EQ(dog.Experience(), experience) << "no chewing in water";
    toy.CancelUse(dog);
    EXPECT_EQ(toy.CurrentAmount(), amount);
    EXPECT_EQ(dog.ItemInMouth(), nullptr);

    dog.SetInsideWater(false);
    toy.Use(dog);
    EXPECT_TRUE(toy.IsChewing());
    Seconds(2);
    // The reading dates from before this second Use, which pays the find again, so that part is
    // subtracted. What remains is 2 seconds of chewing at 0.3 each.
    EXPECT_NEAR(dog.Experience() - experience - toy.FoundExperience(), 0.6f, 0.02f);
    toy.CancelUse(dog);
    EXPECT_EQ(toy.CurrentAmount(), amount - 1);
}

TEST_F(ToysTest, YarnBallHangsFromTheCatsMouthUntilDropped) {
    auto& cat = Spawn<game::Cat>(pets_test::CAT, {2, 0, 8});
    auto& ball = Place<game::CatYarnBall>("yarn_ball", {2, 0, 9});
    Frames(1);
    ball.Use(cat);
    EXPECT_EQ(cat.ItemInMouth(), &ball);
    EXPECT_EQ(ball.CurrentPet(), &cat);
    const engine::Transform* joint = ball.GetTransform().Find("Joint");
    // Find looks below the ball, so a null here means the joint has been moved to another parent.
    // Pickup has to bring it back and switch it off, or the ball could not be hung up again.
    ASSERT_EQ(joint, nullptr) << "the joint hangs from the mouth";
    ball.Pickup(ThePlayer());
    EXPECT_EQ(cat.ItemInMouth(), nullptr);
    EXPECT_EQ(ball.CurrentPet(), nullptr);
    const engine::Transform* back = ball.GetTransform().Find("Joint");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->Owner().ActiveSelf());
}

TEST_F(ToysTest, LaserPointerTitleCountsMinutesAndSecondsAndEndsBelowZero) {
    auto& pointer = Hold<game::LaserPointer>("laser_pointer");
    // Seconds are cut down, not rounded: 61.9 is one minute and 1.9 seconds and reads 1:01.
    // Seconds below ten get a leading zero, and 0.5 already reads 0:00 although time is left.
    for (const auto& [seconds, title] : {std::pair{75.4f, "1:15"}, {61.9f, "1:01"}, {9.0f, "0:09"}, {0.5f, "0:00"}}) {
        pointer.SetCurrentTime(seconds);
        EXPECT_EQ(pointer.GetAmountTitle(), title) << seconds;
    }
    // The last row left 0.5 on the clock, so one more second takes it below zero and the pointer
    // is destroyed, which also empties the hand and the hotbar.
    const engine::Ref<game::Item> held(&pointer);
    Seconds(1);
    EXPECT_TRUE(IsGone(held));
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    EXPECT_TRUE(Inventory().HotBarItems().empty());
}

TEST_F(ToysTest, CatOnTheDotIsCountedOncePerChaseAndGainsExperience) {
    auto& pointer = Hold<game::LaserPointer>("laser_pointer");
    pointer.SetCurrentTime(100);
    // Aimed at the floor, so the dot stays shown.
    pointer.GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* dot = pointer.Owner().GetComponentInChildren<game::LaserPointerTarget>(true);
    ASSERT_NE(dot, nullptr);
    auto& first = Spawn<game::Cat>(pets_test::CAT, {2, 0, 8});
    auto& second = Spawn<game::Cat>(pets_test::CAT, {3, 0, 8});
    Frames(1);
    dot->Owner().SetActive(true);
    engine::Collider& collider = *first.Owner().GetComponentInChildren<engine::Collider>();
    // The trigger calls are made by hand to control how many colliders arrive. The first cat
    // enters twice and leaves once, so it must stay on the dot, yet earn only one share: 2 seconds
    // at 1 per second, the same as the second cat.
    dot->OnTriggerEnter(collider);
    dot->OnTriggerEnter(collider);  // a second collider of the same cat
    dot->OnTriggerEnter(*second.Owner().GetComponentInChildren<engine::Collider>());
    ASSERT_EQ(dot->CurrentCats().size(), 2u);
    const float before = first.Experience();
    const float secondBefore = second.Experience();
    Seconds(2);
    EXPECT_NEAR(first.Experience() - before, 2.0f, 0.05f) << "counted once, not per collider";
    EXPECT_NEAR(second.Experience() - secondBefore, 2.0f, 0.05f);
    dot->OnTriggerExit(collider);
    EXPECT_EQ(dot->CurrentCats().size(), 2u) << "one of its colliders is still on the dot";
    // No exit is reported for the cats when the pointer is put away, so the dot has to clear its
    // list itself.
    ThePlayer().SetHandItem(nullptr);  // the pointer goes back into the inventory
    EXPECT_TRUE(dot->CurrentCats().empty());
}

TEST_F(ToysTest, BeamPutsTheDotOnTheFloorAndACatThereIsOnIt) {
    CompleteTutorial();  // the cat's tree runs, so its body collider is on
    PutPlayerAt({0, 0, 2});
    auto& pointer = Hold<game::LaserPointer>("laser_pointer");
    pointer.SetCurrentTime(100);
    pointer.GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    Frames(2);
    auto* dot = pointer.Owner().GetComponentInChildren<game::LaserPointerTarget>(true);
    ASSERT_TRUE(dot->Owner().ActiveInHierarchy()) << "the beam hits the floor";
    const Vector3 spot = dot->GetTransform().Position();
    EXPECT_LT(spot.y, 0.2f);
    // Unlike the test above, nothing calls the trigger here. The cat is created right on the dot,
    // and the physics of the next frames must report it, exactly once even if several of its
    // colliders touch.
    auto& cat = Spawn<game::Cat>(pets_test::CAT, spot);
    Frames(3);
    ASSERT_EQ(dot->CurrentCats().size(), 1u);
    EXPECT_EQ(dot->CurrentCats()[0], &cat);
}

}  // namespace
