/*
 * Tests a single item: how far away it is used, its amount and time, its colour variant, what its
 * record keeps, and the way into the inventory and back. Most tests need no scene and set values
 * on a freshly created item, so the values they start from come from its template. The last one
 * loads the world, because it follows the item between the registry and the inventory.
 */
#include "engine/render/MeshRenderer.h"
#include "game/world/Player.h"
#include "tests/game/items/ItemsTest.h"

using namespace items_test;
using game::Item;

TEST_F(ItemsTest, UseDistanceScalesWithThePetForDistanceItemsOnly) {
    const Item& bowl = Create(BOWL);  // Distance, 0.6
    EXPECT_FLOAT_EQ(bowl.GetUseDistance(1.0f), 0.6f);
    // The distance is not simply multiplied by the scale: half the scale gives 0.45, a quarter
    // less than 0.6, where a plain product would give 0.3.
    EXPECT_FLOAT_EQ(bowl.GetUseDistance(0.5f), 0.45f);
    const Item& can = Create(CAN, {5, 0, 0});  // Point
    EXPECT_FLOAT_EQ(can.GetUseDistance(1.0f), Item::POINT_USE_DISTANCE);
    // The can stands at (5, 0, 0), and its two destinations lie 1 and 2 units further along z. The
    // flag chooses between them.
    EXPECT_EQ(can.GetDestinationPoint(true), engine::Vector3(5, 0, 1));
    EXPECT_EQ(can.GetDestinationPoint(false), engine::Vector3(5, 0, 2));
    // A distance item is approached at its own position and has no use point.
    EXPECT_EQ(bowl.GetDestinationPoint(true), bowl.GetTransform().Position());
    EXPECT_EQ(bowl.GetUsePoint(true), nullptr);
}

TEST_F(ItemsTest, AmountChangesAreToldEvenWhenUnchangedAndTimesNever) {
    Item& bowl = Create(BOWL);
    int told = 0;
    bowl.SetOnAmountChangedCallback([&told](Item&) { ++told; });
    // Sets the amount it already has and is still told, which makes 2 with the next call. The
    // change of time adds nothing.
    bowl.SetCurrentAmount(2);  // the template's amount
    bowl.SetCurrentAmount(3);
    bowl.SetCurrentTime(4.0f);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(bowl.GetAmountTitle(), "3/5");
    // An empty callback ends the telling; the amount can still be set afterwards.
    bowl.SetOnAmountChangedCallback({});
    bowl.SetCurrentAmount(1);
    EXPECT_EQ(told, 2);
}

TEST_F(ItemsTest, ColorVariationOutsideTheDefinitionsListIsTheFirst) {
    Item& bowl = Create(BOWL);  // three variants
    // Starting with 2 means that the fall to 0 when 3 is asked for is a real change. Without it, a
    // setter that ignored bad numbers would pass as well.
    for (const auto& [asked, kept] : {std::pair{2, 2}, {3, 0}, {-1, 0}, {1, 1}, {0, 0}}) {
        bowl.SetColorVariation(asked);
        EXPECT_EQ(bowl.ColorVariation(), kept) << asked;
    }
    Item& ball = Create(BALL);  // no variants
    ball.SetColorVariation(1);
    EXPECT_EQ(ball.ColorVariation(), 0);
}

TEST_F(ItemsTest, VariantTexturePutsOnTheRenderersOwnMaterialAndTheFirstVariantLeavesIt) {
    Item& bowl = Create(BOWL);
    auto* renderer = bowl.Owner().GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    bowl.SetColorVariation(1);
    ASSERT_TRUE(renderer->HasOwnMaterial());
    // Copied now, to be compared after the variant has changed.
    const engine::TextureId texture = renderer->CurrentMaterial().baseMap;
    EXPECT_NE(texture, engine::TextureId{});
    bowl.SetColorVariation(0);
    EXPECT_EQ(bowl.ColorVariation(), 0);
    // Variant 0 is recorded, but the texture of variant 1 stays on the material.
    EXPECT_EQ(renderer->CurrentMaterial().baseMap, texture);
    // A new bowl from the same template has no material of its own, so the change stayed with the
    // first bowl.
    EXPECT_FALSE(Create(BOWL).Owner().GetComponentInChildren<engine::MeshRenderer>()->HasOwnMaterial());
}

TEST_F(ItemsTest, RecordKeepsOnlyTheValueOfTheAmountType) {
    Item& poop = Create(POOP, {1, 2, 3});  // TIME
    // Set on purpose on a timed item: the record must leave it out and give -1. The time of 60
    // comes from the template.
    poop.SetCurrentAmount(4);
    const game::ItemDataSave timed = poop.ToItemDataSave();
    EXPECT_EQ(timed.ItemGuid, Def(POOP).ItemGuid());
    EXPECT_EQ(timed.TransformSave.Position, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(timed.CurrentTime, 60.0f);
    EXPECT_EQ(timed.CurrentAmount, -1);

    Item& bowl = Create(BOWL);  // COUNT
    // An amount of 0 is a real value, an empty bowl, and must not be saved as the -1 that means no
    // amount.
    bowl.SetCurrentAmount(0);
    bowl.SetColorVariation(2);
    const game::ItemDataSave counted = bowl.ToItemDataSave();
    EXPECT_EQ(counted.CurrentAmount, 0);
    EXPECT_EQ(counted.CurrentTime, -1.0f);
    EXPECT_EQ(counted.ColorVariation, 2);

    const game::ItemDataSave plain = Create(BALL).ToItemDataSave();  // NONE
    EXPECT_EQ(plain.CurrentAmount, -1);
    EXPECT_EQ(plain.CurrentTime, -1.0f);
}

TEST_F(ItemsTest, PickupMovesTheItemFromTheWorldIntoTheInventoryAndPlaceDownBack) {
    Load("items_world");
    // Placing it lists it in the registry, which gives the pickup an entry to take away.
    Item& bowl = Place(BOWL, {1, 0, 0});
    ASSERT_EQ(Registry().SavPlayerItems().size(), 1u);

    auto& player = Rt().CreateObject("Player").AddComponent<game::Player>();
    // One call does it all: the item leaves the registry, goes inactive, can't be used, and moves
    // under the inventory holder at local position zero.
    bowl.Pickup(player);
    EXPECT_TRUE(Registry().SavPlayerItems().empty());
    EXPECT_FALSE(bowl.Owner().ActiveSelf());
    EXPECT_FALSE(bowl.CanUse());
    ASSERT_EQ(Inventory().HotBarItems().size(), 1u);
    EXPECT_EQ(Inventory().HotBarItems()[0].FirstItem(), &bowl);
    EXPECT_EQ(bowl.GetTransform().Parent()->Owner().Name(), "Inventory");
    EXPECT_EQ(bowl.GetTransform().LocalPosition(), engine::Vector3::Zero());

    // Placement takes it out of the inventory and puts it down.
    Inventory().RemoveItem(bowl);
    // The item was made inactive by the pickup, so it is switched on again before it is put down.
    bowl.Owner().SetActive(true);
    bowl.PlaceDown();
    EXPECT_TRUE(bowl.CanUse());
    // PlaceDown lists the item in the registry again, so the next save of the world includes it.
    EXPECT_EQ(Registry().SavPlayerItems().size(), 1u);
    EXPECT_TRUE(Inventory().HotBarItems().empty());
}
