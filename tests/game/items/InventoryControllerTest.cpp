/*
 * Exercises the inventory: how added items form or join stacks in the hot bar and the backpack,
 * how they leave, and how the whole is saved and read back. Most tests add items through the
 * fixture, then compare stack sizes, item addresses and the number of times the hot bar event was
 * raised. A counter sees only the raises after it was set up, so where it stands among the steps
 * is part of each test. Items are compared by address to show that the same object was moved, not
 * a copy.
 */
#include "game/world/items/Furniture.h"
#include "tests/game/items/ItemsTest.h"

#include <nlohmann/json.hpp>

using namespace items_test;
using game::InventoryController;
using game::Item;

namespace {

constexpr const char* HOTBAR_CHANGED = "defs/items_test/hotbar_changed.json";
constexpr const char* PETS_CHANGED = "defs/items_test/pets_changed.json";

class InventoryTest : public ItemsTest {
protected:
    // Returns the item so that a test can later look for that very object in a stack.
    Item& Add(const std::string& path) {
        Item& item = Create(path);
        Inventory().AddItem(item);
        return item;
    }
    // Gives one stack per call of Add only because a ball never joins another ball. The hot bar
    // takes seven; a larger number would spill into the backpack.
    void FillHotbar(int stacks) {
        for (int i = 0; i < stacks; ++i) Add(BALL);
    }
    // Uses at(), so a missing stack throws and fails the test instead of reading past the end.
    static size_t Items(const InventoryController::Stacks& stacks, size_t index) {
        return stacks.at(index).ItemList.size();
    }
};

}  // namespace

TEST_F(InventoryTest, NewStacksGoToTheHotbarBelowItsLimit) {
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);
    FillHotbar(6);
    EXPECT_EQ(hotbarChanged, 6);
    Add(BALL);  // the seventh stack: two items of a kind that does not count form two stacks
    EXPECT_EQ(Inventory().HotBarItems().size(), 7u);
    EXPECT_EQ(hotbarChanged, 7);

    // The hot bar is full at seven, so this one starts a backpack stack. The event count stays at
    // 7, because a change to the backpack alone does not raise it here.
    Item& eighth = Add(BALL);
    EXPECT_EQ(Inventory().HotBarItems().size(), 7u);
    ASSERT_EQ(Inventory().BackpackItems().size(), 1u);
    EXPECT_EQ(Inventory().BackpackItems()[0].FirstItem(), &eighth);
    EXPECT_EQ(hotbarChanged, 7);
    // Stored items wait, inactive, under the holder.
    EXPECT_FALSE(eighth.Owner().ActiveSelf());
    EXPECT_EQ(eighth.GetTransform().Parent()->Owner().Name(), "Inventory");
}

TEST_F(InventoryTest, CountableItemJoinsTheFirstStackOfItsKindHotbarFirst) {
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);
    Add(POOP);
    Add(POOP);
    EXPECT_EQ(Inventory().HotBarItems().size(), 1u);
    EXPECT_EQ(Items(Inventory().HotBarItems(), 0), 2u);
    // Joining an existing stack raises the event just as starting one does.
    EXPECT_EQ(hotbarChanged, 2);
}

TEST_F(InventoryTest, CountableItemJoinsItsBackpackStackEvenWithFreeHotbarSlots) {
    FillHotbar(7);
    Add(POOP);  // the hot bar is full: a backpack stack
    // Frees a slot, 7 down to 6, so the next poop could start a hot bar stack. It must still join
    // the one in the backpack.
    Inventory().RemoveItem(*Inventory().HotBarItems()[0].FirstItem());
    ASSERT_EQ(Inventory().HotBarItems().size(), 6u);

    // Counted only from here, since the filling and the removal above raise the event too.
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);
    Add(POOP);
    EXPECT_EQ(Inventory().HotBarItems().size(), 6u);
    ASSERT_EQ(Inventory().BackpackItems().size(), 1u);
    EXPECT_EQ(Items(Inventory().BackpackItems(), 0), 2u);
    EXPECT_EQ(hotbarChanged, 0);
}

TEST_F(InventoryTest, RemovingTheLastItemOfAStackMovesTheLaterSlotsUp) {
    Item& first = Add(BALL);
    Item& bowl = Add(BOWL);
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);
    Inventory().RemoveItem(first);
    ASSERT_EQ(Inventory().HotBarItems().size(), 1u);
    EXPECT_EQ(Inventory().HotBarItems()[0].FirstItem(), &bowl);
    Inventory().RemoveItem(first);  // no longer held: still raised
    EXPECT_EQ(hotbarChanged, 2);
    // The reference follows the object's life, and the frame gives a pending destruction time to
    // take effect before the check.
    const engine::Ref<Item> kept(&first);
    Frames(1);
    EXPECT_TRUE(kept.Get());  // taken out, not destroyed
}

TEST_F(InventoryTest, DestroyingTakesTheHotbarFirstAndAlwaysRaises) {
    FillHotbar(7);
    Add(POOP);
    Add(POOP);  // a backpack stack of two
    Item& bowl = Add(BOWL);  // backpack too
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);

    // The only poops are in the backpack, yet the hot bar event is raised. One item goes, so the
    // stack of two is left with one.
    Inventory().DestroyItem(Def(POOP));
    EXPECT_EQ(hotbarChanged, 1);
    EXPECT_EQ(Items(Inventory().BackpackItems(), 0), 1u);
    EXPECT_TRUE(Inventory().HasItem(Def(POOP)));

    // Taken before the call, since the destroyed ball can no longer be reached through the hot
    // bar.
    const engine::Ref<Item> ball(Inventory().HotBarItems()[0].FirstItem());
    Inventory().DestroyItem(Def(BALL));
    EXPECT_EQ(Inventory().HotBarItems().size(), 6u);
    // The freed slot is not refilled: the backpack keeps its poop stack and its bowl.
    EXPECT_EQ(Inventory().BackpackItems().size(), 2u);
    Frames(1);
    EXPECT_FALSE(ball.Get());

    EXPECT_EQ(Inventory().DestroyAllHotbarItems(Def(BOWL)), 0);  // the bowl is in the backpack
    EXPECT_EQ(Inventory().FindInventoryItemDataColorVariation(Def(BOWL), 0)->FirstItem(), &bowl);
    EXPECT_EQ(Inventory().FindHotbarItemDataColorVariation(Def(BOWL), 0), nullptr);
    // Selects by C++ class, not by definition, so the balls and the poop are left out.
    EXPECT_EQ(Inventory().GetItemsByType<game::Furniture>(),
              std::vector<game::Furniture*>{dynamic_cast<game::Furniture*>(&bowl)});
}

TEST_F(InventoryTest, RecordWritesEveryItemAndReadsTheStacksBack) {
    Add(POOP).SetCurrentTime(12.5f);
    for (int i = 0; i < 3; ++i) Add(POOP);
    Item& bowl = Add(BOWL);
    bowl.SetColorVariation(2);
    bowl.SetCurrentAmount(4);
    // A ball serves as the pet: the call to AddPetItem, not the definition, puts it in the pet
    // list.
    Item& pet = Create(BALL);
    Inventory().AddPetItem(pet);
    Inventory().HotBarItems().emplace_back(Create(BALL));  // the backpack screen may move stacks freely
    ASSERT_TRUE(Services().Saves().Save("SavInventoryController", Inventory()));

    // ordered_json keeps the keys in file order; the default json type would sort them and the
    // order check below would prove nothing.
    const auto file = nlohmann::ordered_json::parse(platform::test::ReadText(Folder() / "save.json"));
    const auto& record = file["SavInventoryController"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"SavPetItems", "SavBackpackItems", "SavHotbarItems"}));
    // The record holds one entry per item, not per stack: 4 + 1 + 1 = 6. Reading must group them
    // again into three stacks.
    EXPECT_EQ(record["SavHotbarItems"].size(), 6u);  // four poops, the bowl, the ball

    Restart();
    // Set up anew after the restart and before the load, so that the raises of the load are
    // counted.
    int& hotbarChanged = CountRaises(HOTBAR_CHANGED);
    int& petsChanged = CountRaises(PETS_CHANGED);
    Saves().LoadInventory();
    const InventoryController::Stacks& hotbar = Inventory().HotBarItems();
    ASSERT_EQ(hotbar.size(), 3u);
    EXPECT_EQ(hotbar[0].ItemData, &Def(POOP));
    EXPECT_EQ(Items(hotbar, 0), 4u);
    EXPECT_FLOAT_EQ(hotbar[0].FirstItem()->CurrentTime(), 12.5f);
    EXPECT_EQ(hotbar[1].FirstItem()->ColorVariation(), 2);
    EXPECT_EQ(hotbar[1].FirstItem()->CurrentAmount(), 4);
    EXPECT_EQ(hotbar[2].ItemData, &Def(BALL));
    EXPECT_EQ(Inventory().PetItems().size(), 1u);
    EXPECT_TRUE(Inventory().BackpackItems().empty());
    // One raise for the whole list, not one for each of the six items.
    EXPECT_EQ(hotbarChanged, 1);
    EXPECT_EQ(petsChanged, 1);
    EXPECT_FALSE(hotbar[0].FirstItem()->Owner().ActiveSelf());
}

TEST_F(InventoryTest, ReadingDropsUnknownGuidsAndKeepsTheListAsSaved) {
    FillHotbar(7);
    game::ItemDataSave unknown;
    unknown.ItemGuid = "11111111-2222-4333-8444-555555555555";
    game::ItemDataSave ball;
    ball.ItemGuid = Def(BALL).ItemGuid();
    // A record array is appended as saved: no limit, no move to the backpack.
    Inventory().SetSavHotbarItems({unknown, ball, ball});
    // Seven balls were there and the unknown record is dropped: 7 + 2 = 9. The limit that AddItem
    // keeps does not apply here.
    EXPECT_EQ(Inventory().HotBarItems().size(), 9u);
    EXPECT_TRUE(Inventory().BackpackItems().empty());
}
