/*
 * Follows a poop from lying in the world to being cleared away: it may vanish by itself, be picked
 * up, be handed in at a trash can for coins, be carried and dropped by a parrot, or collect in a
 * litter box. Poops on the ground are counted by the item controller, carried ones by their hotbar
 * stack, and those in a box by the box alone. The tests therefore check that a poop leaves one
 * count as it enters the next. Positions matter throughout, since distance, triggers and downward
 * rays decide several outcomes.
 */
#include "engine/physics/Physics.h"
#include "game/pets/Cat.h"
#include "game/pets/Parrot.h"
#include "game/world/items/InventoryItemData.h"
#include "game/world/items/Poop.h"
#include "game/world/items/poop/CatLitter.h"
#include "game/world/items/poop/TrashCan.h"
#include "platform/services/Analytics.h"
#include "tests/game/itemfamilies/FamiliesTest.h"

#include <fstream>
#include <sstream>

using namespace families_test;
using engine::Vector3;

namespace {

class PoopTest : public FamiliesTest {
protected:
    // Counts the pieces in the hotbar stack of this kind; a kind that has no stack counts as 0.
    int HotbarCount(const std::string& kind) {
        const game::InventoryItemData* stack = Inventory().FindHotbarItemData(Def(kind));
        return stack ? static_cast<int>(stack->ItemList.size()) : 0;
    }
    // Reads the whole event file each time it is called. If the file cannot be opened the result
    // is empty, so a search in it simply finds nothing.
    std::string AnalyticsLog() const {
        std::ifstream file(Folder().Path() / platform::Analytics::FILE_NAME);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The floor's height under a low point.
    static float GroundUnder(Vector3 point) {
        // The ray starts 0.3 above the point and is 1.0 long, so it finds ground down to 0.7 below
        // the point. A miss returns -100, far from any height the tests expect, so a comparison
        // with it fails clearly.
        const auto hit = engine::Physics::Raycast(point + Vector3{0, 0.3f, 0}, Vector3::Down(), 1.0f,
                                                  engine::LayerMask::Everything(), false);
        return hit ? hit->point.y : -100.0f;
    }
};

// Both conditions are needed. After one second the 0.2 on the clock has run below zero, but with
// the player 10 away the poop stays. Moving the player to z = 53 puts 51 between them, and the
// next frames remove it.
TEST_F(PoopTest, PoopVanishesOnlyOnceItsTimeIsUpAndThePlayerIsFarAway) {
    PutPlayerAt({0, 0, 12});
    auto& poop = Place<game::Poop>("small_poop", {0, 0, 2});
    const engine::Ref<game::Item> lying(&poop);
    poop.SetCurrentTime(0.2f);
    Seconds(1);
    ASSERT_FALSE(IsGone(lying)) << "the player stands 10 away";
    EXPECT_LT(poop.CurrentTime(), 0.0f);
    EXPECT_EQ(Items().PoopsAmount(), 1);
    PutPlayerAt({0, 0, 53});
    Frames(1);
    EXPECT_TRUE(IsGone(lying));
    EXPECT_EQ(Items().PoopsAmount(), 0);
}

TEST_F(PoopTest, TappedPoopGoesStraightIntoTheInventory) {
    auto& poop = Place<game::Poop>("medium_poop", {0, 0, 2});
    poop.WorldInteract(ThePlayer());
    EXPECT_EQ(Items().PoopsAmount(), 0);
    EXPECT_EQ(HotbarCount("medium_poop"), 1);
    EXPECT_EQ(poop.GetAmountTitle(), "");
    // The poop skips the step of being held as the player's current interaction, so nothing is
    // left to be ended afterwards.
    EXPECT_EQ(ThePlayer().InteractionObject(), nullptr);
}

// Three poops at 5 coins each raise the balance by 5, 10 and 15, while the stack shrinks to 2, 1
// and 0. The hand is refilled from the same stack, so the player can keep tapping the can without
// choosing an item again.
TEST_F(PoopTest, HandingInPaysEachPoopAndTheNextOfTheStackTakesTheHand) {
    auto& can = Place<game::TrashCan>("trash_can", {0, 0, 10});
    for (int i = 0; i < 3; ++i) Buy("small_poop");
    ThePlayer().SetHandItem(Inventory().FindHotbarItemData(Def("small_poop"))->FirstItem());
    const int coins = ThePlayer().PrimaryCurrency();
    for (int handedIn = 1; handedIn <= 3; ++handedIn) {
        game::Item* inHand = ThePlayer().HandItem();
        ASSERT_NE(inHand, nullptr) << handedIn;
        can.WorldInteract(ThePlayer());
        EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 5 * handedIn);
        EXPECT_EQ(HotbarCount("small_poop"), 3 - handedIn);
        // This is checked before the frame runs, while the destroy is still pending. The old
        // pointer is only compared, never followed.
        EXPECT_NE(ThePlayer().HandItem(), inHand) << "the handed-in poop reads as gone at once";
        Frames(1);
    }
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    EXPECT_EQ(ThePlayer().SavCoinsEarnedPoops(), 15);
    EXPECT_EQ(ThePlayer().CollectedPoopsRewardAmount(), 3);
    const std::string log = AnalyticsLog();
    EXPECT_NE(log.find("POOP_COLLECTED"), std::string::npos);
    EXPECT_NE(log.find("\"SmallPoop\""), std::string::npos) << "the kind's title term, not its translation";

    Hold("dog_food_bag");
    can.WorldInteract(ThePlayer());
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 15) << "a food bag pays nothing";
}

// The player stands 4 away, then 1, then 4 again, so the hint must both appear and disappear as
// the distance changes.
TEST_F(PoopTest, TrashCanHintShowsWhileThePlayerIsNearAndTakesNoTaps) {
    PutPlayerAt({0, 0, 14});
    auto& can = Place<game::TrashCan>("trash_can", {0, 0, 10});
    const engine::GameObject& hint = can.GetTransform().Find("Hint")->Owner();
    Frames(2);
    EXPECT_FALSE(hint.ActiveSelf());
    PutPlayerAt({0, 0, 11});
    Frames(2);
    EXPECT_TRUE(hint.ActiveSelf());
    PutPlayerAt({0, 0, 14});
    Frames(2);
    EXPECT_FALSE(hint.ActiveSelf());
    // A poop lying inside the wide trigger is still what a tap ray finds.
    auto& poop = Place<game::Poop>("small_poop", {1, 0, 10.6f});
    Frames(1);
    const auto hit = engine::Physics::Raycast(poop.GetTransform().Position() + Vector3{0, 1.5f, 0}, Vector3::Down(), 3.0f,
                                              engine::LayerMask::GetMask("Default", "Item", "Furniture"));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, &poop.Owner());
}

TEST_F(PoopTest, ParrotDropsThePoopOntoTheGroundAndNotOntoItself) {
    CompleteTutorial();  // the parrot's tree runs, so its body collider is on
    // Measured before a parrot or poop stands here, so the ray meets the floor and not one of
    // them.
    const float ground = GroundUnder({3, 0, 3});
    // The two heights fall on either side of the 3 unit search for ground. The poop is let go 0.7
    // above the parrot, at about 1.2 in the first round, where the floor is in reach, and at about
    // 5.7 in the second, where it is not.
    for (const float height : {0.5f, 5.0f}) {
        auto& parrot = Spawn<game::Parrot>(PARROT, {3, height, 3});
        auto& poop = Place<game::Poop>("small_poop", {3, 0, 3});
        Frames(2);
        poop.Use(parrot);
        EXPECT_FALSE(poop.CanUse()) << height;
        // Held above the parrot's own body: the ray down must pass through it.
        poop.GetTransform().SetPosition(parrot.GetTransform().Position() + Vector3{0, 0.7f, 0});
        poop.CancelUse(parrot);
        EXPECT_TRUE(poop.CanUse()) << height << ": free again, tappable where it is";
        const float y = poop.GetTransform().Position().y;
        if (height < 1.0f) {
            EXPECT_NEAR(y, ground, 0.02f) << "on the floor (its placement surface lies a little above)";
            EXPECT_EQ(poop.GetTransform().Parent(), Hub().ItemsContainer());
        } else {
            EXPECT_GT(y, 3.0f) << "no ground within 3: it stays under the paws";
        }
        Rt().Destroy(parrot.Owner());
        Frames(1);
    }
}

TEST_F(PoopTest, LitterBoxTakesAPoopPerVisitUntilEmptyThenIsCollectedAndRefilled) {
    auto& box = Place<game::CatLitter>("cat_litter_box", {-2, 0, 9});
    box.SetCurrentAmount(2);
    box.UpdateAmount();
    std::vector<game::Cat*> cats;
    for (int i = 0; i < 3; ++i) cats.push_back(&Spawn<game::Cat>(pets_test::CAT, {-3.0f + i, 0, 8}));
    // A visit is Use followed by CancelUse. Each takes one portion of litter and leaves one poop,
    // so two cats turn 2 portions into 2 poops and the third cat is refused.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(box.CanUse()) << i;
        box.Use(*cats[i]);
        box.CancelUse(*cats[i]);
    }
    EXPECT_EQ(box.CurrentAmount(), 0);
    EXPECT_EQ(box.PoopCount(), 2);
    EXPECT_FALSE(box.CanUse()) << "no litter left for a third cat";
    EXPECT_EQ(Items().PoopsAmount(), 0) << "a box's poops are not the world's";
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(box.GetTransform().Find("Litter" + std::to_string(k))->Owner().ActiveSelf());

    auto& bag = Hold("litter_bag");
    const int bagPortions = bag.CurrentAmount();
    // Collecting comes before refilling even with the litter bag in hand, so one tap never does
    // both. The unchanged bag and the box still at 0 prove it.
    box.WorldInteract(ThePlayer());  // collects, does not refill
    EXPECT_EQ(box.PoopCount(), 0);
    EXPECT_EQ(box.CurrentAmount(), 0);
    EXPECT_EQ(bag.CurrentAmount(), bagPortions);
    // The test does not fix which kind of poop a cat leaves, so it adds up the four kinds and
    // checks the total.
    int carried = 0;
    for (const char* kind : {"small_poop", "medium_poop", "large_poop", "large_gold_poop"}) carried += HotbarCount(kind);
    EXPECT_EQ(carried, 2);

    // The bag is put in the hand again so that the refill does not depend on what collecting left
    // there. The box is empty now, so it takes the whole bag or its own maximum, whichever is
    // smaller.
    ThePlayer().SetHandItem(&bag);
    box.WorldInteract(ThePlayer());
    EXPECT_EQ(box.CurrentAmount(), std::min(bagPortions, box.MaxAmount()));
    EXPECT_TRUE(box.CanUse());
    EXPECT_TRUE(box.GetTransform().Find("Litter0")->Owner().ActiveSelf());
}

}  // namespace
