/*
 * Buys items, places some of them in the world, and checks that a visit to the shop and then a
 * restart bring back the same state. Buy and PlaceFromInventory change the running game, and Take
 * turns the inventory and the placed furniture into plain save records. ExpectSame takes a second
 * set of records later and compares it with the first, so no pointer to an item has to survive a
 * scene change. The helpers reach the game through the GameManager singleton and _app, so Run has
 * to come before them.
 */
#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game {

// Readable failures: the record's values rather than its bytes.
void PrintTo(const ItemDataSave& record, std::ostream* out) {
    *out << "{" << record.ItemGuid << ", colour " << record.ColorVariation << ", amount " << record.CurrentAmount
         << ", time " << record.CurrentTime << "}";
}

}  // namespace game

namespace {

using game::ItemDataSave;

// What the player would find: the inventory's stacks and the world's items, as records.
struct Snapshot {
    // The outer vector holds the stacks in inventory order and the inner one the items of a stack,
    // so a changed order counts as a difference.
    std::vector<std::vector<ItemDataSave>> hotbar;
    std::vector<std::vector<ItemDataSave>> backpack;
    std::vector<ItemDataSave> petFurniture;
    std::vector<ItemDataSave> houseFurniture;
};

// Flattens the stacks into records that outlive the items. A stack without items still adds an
// empty entry, which keeps the indexes in step with the inventory's own.
std::vector<std::vector<ItemDataSave>> Stacks(const game::InventoryController::Stacks& stacks) {
    std::vector<std::vector<ItemDataSave>> records;
    for (const game::InventoryItemData& stack : stacks) {
        records.emplace_back();
        for (const engine::Ref<game::Item>& item : stack.ItemList) {
            // An item in the inventory has no place of its own: only its kind and state count.
            ItemDataSave record = item->ToItemDataSave();
            // Inventory records are later compared as whole values, so a leftover position would
            // make equal items look different.
            record.TransformSave = {};
            records.back().push_back(record);
        }
    }
    return records;
}

// Compares record by record at the same index, so the order of the items matters too. Positions
// may differ by less than 1e-4 because they are floats that have been through a save; rotation is
// not compared. Unequal sizes end this function at once, which keeps the loop inside both vectors.
void ExpectSameWorld(const std::vector<ItemDataSave>& expected, const std::vector<ItemDataSave>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].ItemGuid, actual[i].ItemGuid) << i;
        EXPECT_EQ(expected[i].ColorVariation, actual[i].ColorVariation) << i;
        EXPECT_EQ(expected[i].CurrentAmount, actual[i].CurrentAmount) << i;
        EXPECT_EQ(expected[i].CurrentTime, actual[i].CurrentTime) << i;
        const engine::Vector3 a = expected[i].TransformSave.Position;
        const engine::Vector3 b = actual[i].TransformSave.Position;
        EXPECT_LT(engine::Vector3::Distance(a, b), 1e-4f) << i;
    }
}

// The shipped game, headless; each run after the first is a restart.
class ItemsScenario : public testing_support::ShippedGameScenario {
protected:

    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    game::ItemController& Registry() { return *Hub().ItemController(); }

    game::Item& Create(const std::string& name) {
        // The name has to be that of a definition under defs/items, because the loaded data is
        // dereferenced straight away.
        auto* itemData = _app->Runtime().Service<engine::AssetDatabase>()->Load<game::ItemData>(
            "defs/items/" + name + ".json").ValueOr(nullptr);
        engine::GameObject* object =
            engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        return *object->GetComponent<game::Item>();
    }
    // Bought and put into the inventory.
    game::Item& Buy(const std::string& name) {
        game::Item& item = Create(name);
        item.AddToInventory();
        return item;
    }
    // Taken from the inventory and placed in the world, as placement does.
    void PlaceFromInventory(game::Item& item, engine::Vector3 position, float yaw) {
        // The item leaves its stack first, so that Take does not count it both in the inventory
        // and in the world.
        Inventory().RemoveItem(item);
        item.GetTransform().SetParent(Hub().FurnitureContainer());
        item.GetTransform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        item.Owner().SetActive(true);
        item.PlaceDown();
    }

    Snapshot Take() {
        return {Stacks(Inventory().HotBarItems()), Stacks(Inventory().BackpackItems()), Registry().SavPetFurniture(),
                Registry().SavHouseFurniture()};
    }
    // Takes the state afresh and sets it against the earlier one. Stacks are compared with the
    // record's own equality, placed furniture through ExpectSameWorld and its tolerance.
    void ExpectSame(const Snapshot& expected) {
        const Snapshot actual = Take();
        EXPECT_EQ(actual.hotbar, expected.hotbar);
        EXPECT_EQ(actual.backpack, expected.backpack);
        ExpectSameWorld(expected.petFurniture, actual.petFurniture);
        ExpectSameWorld(expected.houseFurniture, actual.houseFurniture);
    }

};

}  // namespace

TEST_F(ItemsScenario, ItemsStayWhereTheyWereAcrossTheShopAndARestart) {
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2"});
    ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    // The house brings furniture of its own, so later counts are measured from this number and not
    // from zero.
    const size_t initialFurniture = Hub().WorldSceneManager()->HouseFurnitureInitialSave().size();
    ASSERT_EQ(Registry().SavHouseFurniture().size(), initialFurniture);

    // The times 100, 101 and 102 make the three items of one stack distinct, so a restore that
    // swapped them or gave them one shared time would show.
    for (int i = 0; i < 3; ++i) Buy("small_poop").SetCurrentTime(100.0f + static_cast<float>(i));
    Buy("dog_food_bag").SetCurrentAmount(3);
    game::Item& leash = Buy("leash");
    leash.SetColorVariation(2);
    game::Item& bowl = Buy("dog_food_bowl");
    bowl.SetColorVariation(1);
    bowl.SetCurrentAmount(2);
    game::Item& bed = Buy("dog_bed");
    game::Item& sofa = Buy("sofa");
    PlaceFromInventory(bowl, {1.5f, 0, 9}, 90);
    PlaceFromInventory(bed, {-2, 0, 10}, 180);
    PlaceFromInventory(sofa, {0, 0, 12}, 0);
    // The poops, the food bag and the leash hold three stacks, since the bowl, bed and sofa have
    // been placed. Four balls bring the hot bar to seven and the other four make the backpack's
    // four stacks.
    for (int i = 0; i < 8; ++i) Buy("tennis_ball");  // fills the hot bar; the rest goes to the backpack
    const Snapshot placed = Take();
    ASSERT_EQ(placed.hotbar.size(), 7u);
    ASSERT_EQ(placed.hotbar[0].size(), 3u);  // the poops in one stack
    ASSERT_EQ(placed.backpack.size(), 4u);
    ASSERT_EQ(placed.petFurniture.size(), 2u);
    ASSERT_EQ(placed.houseFurniture.size(), initialFurniture + 1);  // the sofa joins the house's own

    Hub().LoadShopScene({0, 0, 20}, true);
    // Scene changes need frames to run, so the test gives them 120 before it looks for the new
    // scene's manager.
    Frames(120);
    ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    EXPECT_TRUE(Registry().SavPetFurniture().empty());  // the world's items went with it
    Hub().CloseShopScene({0, 0, 20});
    Frames(120);
    ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    ExpectSame(placed);

    // The test asks for no save before this restart, so what comes back must have been written by
    // the game on its own.
    Run({"seconds 2"});
    ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    ExpectSame(placed);
}
