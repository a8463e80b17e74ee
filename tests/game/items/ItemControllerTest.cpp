/*
 * Tests the registry of items placed in the world, which keeps them in separate tables for player
 * items, house furniture, pet furniture, pets and poops. The fixture loads the world scene first,
 * because placing and respawning work in it. Records go both ways: the registry turns live items
 * into records for the save, and spawns items from records when the world is loaded. The later
 * tests go through the save service and the file on disk, covering a change of scene, a restart
 * and a record that can't be resolved.
 */
#include "game/core/WorldSceneManager.h"
#include "tests/game/items/ItemsTest.h"

#include <nlohmann/json.hpp>

using namespace items_test;
using game::Item;
using game::ItemDataSave;

namespace {

class RegistryTest : public ItemsTest {
protected:
    RegistryTest() { Load("items_world"); }

    // Looked up on each call, so after a scene change it gives the container of the world now
    // loaded. It needs a scene with a GameManager, since both pointers are dereferenced.
    engine::Transform& FurnitureContainer() { return *game::GameManager::Instance()->FurnitureContainer(); }
    // Sets only the guid and the transform. Amount, time and variant keep their defaults unless
    // the test fills them in.
    ItemDataSave Record(const std::string& path, engine::Vector3 position) {
        ItemDataSave record;
        record.ItemGuid = Def(path).ItemGuid();
        record.TransformSave = game::TransformSave(position, engine::Quaternion::Euler(0, 90, 0));
        return record;
    }
    static std::vector<engine::Vector3> Positions(const std::vector<ItemDataSave>& records) {
        std::vector<engine::Vector3> positions;
        for (const ItemDataSave& record : records) positions.push_back(record.TransformSave.Position);
        return positions;
    }
    // Reads the file, not the live registry, so it shows only what the last save wrote.
    nlohmann::ordered_json SavedRecord() const {
        return nlohmann::ordered_json::parse(platform::test::ReadText(Folder() / "save.json"))["SavItemController"];
    }
};

// Allows for rounding in positions that went through a spawn or the save file, where exact
// equality could fail.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

// The class of the item picks the table: bowls and the ball count as player items, the can as
// house furniture. The bowl placed fourth comes before the ball placed third, because the bowl's
// definition was seen first.
TEST_F(RegistryTest, EachClassLandsInItsOwnTableInTheOrderPlaced) {
    Place(BOWL, {1, 0, 0});
    Place(CAN, {2, 0, 0});
    Place(BALL, {3, 0, 0});
    Place(BOWL, {4, 0, 0});
    // Definitions in the order they first came, each one's items in the order placed.
    EXPECT_EQ(Positions(Registry().SavPlayerItems()),
              (std::vector<engine::Vector3>{{1, 0, 0}, {4, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(Positions(Registry().SavHouseFurniture()), (std::vector<engine::Vector3>{{2, 0, 0}}));
    EXPECT_TRUE(Registry().SavPetFurniture().empty());
}

TEST_F(RegistryTest, TablesCountAndJoinDefinitionsAndForgetEmptiedOnes) {
    std::vector<Item*> poops;
    for (int i = 0; i < 3; ++i) poops.push_back(&Create(POOP));
    Item& ball = Create(BALL);
    for (Item* poop : poops) Registry().AddPoop(*poop);
    // The table follows from the method called, not from the definition, so a ball can be listed
    // among the poops and the total is 3 + 1 = 4.
    Registry().AddPoop(ball);
    EXPECT_EQ(Registry().PoopsAmount(), 4);
    // The answer follows the order of the definitions asked for, not the order of adding. The bowl
    // has no entry and adds nothing.
    EXPECT_EQ(Registry().GetPoops({&Def(BALL), &Def(BOWL), &Def(POOP)}),
              (std::vector<Item*>{&ball, poops[0], poops[1], poops[2]}));

    Registry().RemovePoop(ball);
    Registry().RemovePoop(ball);  // no longer listed: nothing changes
    EXPECT_TRUE(Registry().GetPoop(Def(BALL)).empty());
    EXPECT_EQ(Registry().PoopsAmount(), 3);
}

TEST_F(RegistryTest, ItemsGoneWithTheirObjectDropOutOfEveryAnswer) {
    Item& bowl = Place(BOWL, {1, 0, 0});
    Place(BOWL, {2, 0, 0});
    // The bowl is now in two tables, by Place and by this call. Destroying its object must clear
    // it from both without any call to remove it.
    Registry().AddPetFurniture(bowl);
    Rt().Destroy(bowl.Owner());
    Frames(1);
    EXPECT_EQ(Positions(Registry().SavPlayerItems()), (std::vector<engine::Vector3>{{2, 0, 0}}));
    EXPECT_TRUE(Registry().GetPetFurniture(Def(BOWL)).empty());

    Load("items_shop");  // the world and its items unload
    EXPECT_TRUE(Registry().SavPlayerItems().empty());
    EXPECT_EQ(Registry().PoopsAmount(), 0);
}

TEST_F(RegistryTest, RespawnRestoresRecordsUnderTheContainerAndSkipsUnknownGuids) {
    ItemDataSave bowl = Record(BOWL, {1, 0, 3});
    bowl.CurrentAmount = 4;
    bowl.ColorVariation = 7;  // not a variant of the bowl: the first
    ItemDataSave poop = Record(POOP, {2, 0, 3});
    poop.CurrentTime = 9.5f;
    ItemDataSave unknown = Record(BALL, {3, 0, 3});
    unknown.ItemGuid = "11111111-2222-4333-8444-555555555555";
    // After the respawn this ball is in no record, so it must not show up in the saved list.
    Place(BALL, {9, 9, 9});  // the table is cleared first; the old item stays in the world

    Registry().SetSavPlayerItems({bowl, unknown, poop});
    const std::vector<ItemDataSave> saved = Registry().SavPlayerItems();
    // The unknown guid is skipped without ending the read, so the poop after it still loads and
    // the order is kept.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].ItemGuid, bowl.ItemGuid);
    EXPECT_EQ(saved[0].CurrentAmount, 4);
    EXPECT_EQ(saved[0].ColorVariation, 0);
    ExpectNear(saved[0].TransformSave.Position, {1, 0, 3});
    EXPECT_EQ(saved[1].ItemGuid, poop.ItemGuid);
    EXPECT_FLOAT_EQ(saved[1].CurrentTime, 9.5f);
    // A poop is timed, so its record carries no amount, and -1 marks that.
    EXPECT_EQ(saved[1].CurrentAmount, -1);
    EXPECT_EQ(FurnitureContainer().ChildCount(), 2);

    // The initial house furniture: the hub hands its records and the house table.
    Registry().SpawnSavedItems({Record(CAN, {0, 0, 1})}, Registry().HouseFurniture());
    EXPECT_EQ(Registry().SavHouseFurniture().size(), 1u);
}

TEST_F(RegistryTest, WorldRecordSurvivesLeavingTheWorldAndARestart) {
    Saves().LoadWorldData();  // a new game's arrival: nothing to read, so the records may be written
    Item& bowl = Place(BOWL, {1, 0, 2});
    bowl.SetCurrentAmount(3);
    bowl.SetColorVariation(1);
    Place(CAN, {-2, 0, 5});
    Saves().SaveItems();
    const nlohmann::ordered_json record = SavedRecord();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"SavPlayerItems", "SavHouseFurniture", "SavPetFurniture", "SavPetItems",
                                              "SavPoopItems"}));
    // Records are values, so they can still be compared after the scene change has taken the items
    // away.
    const std::vector<ItemDataSave> before = Registry().SavPlayerItems();

    // The first run leaves the world and comes back in the same session; the second restarts, so
    // it can only draw on the file.
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            Load("items_shop");
            // If this save did write, it would replace the records with empty tables, and the load
            // below would find no bowl.
            Saves().SaveItems();  // outside the world nothing is written
        } else {
            Restart();
        }
        Load("items_world");
        Saves().LoadWorldData();
        const std::vector<ItemDataSave> after = Registry().SavPlayerItems();
        ASSERT_EQ(after.size(), 1u) << run;
        EXPECT_EQ(after[0].ColorVariation, 1);
        EXPECT_EQ(after[0].CurrentAmount, 3);
        ExpectNear(after[0].TransformSave.Position, before[0].TransformSave.Position);
        EXPECT_EQ(Registry().SavHouseFurniture().size(), 1u);
        // One bowl and one can: a second load must not leave doubles under the container.
        EXPECT_EQ(FurnitureContainer().ChildCount(), 2);
    }
}

TEST_F(RegistryTest, ARecordOfAnUnknownItemIsLoggedByGuidAndTheFileKeptAside) {
    Saves().LoadWorldData();
    Place(BOWL, {1, 0, 2});
    Place(CAN, {-2, 0, 5});
    Saves().SaveItems();
    auto document = nlohmann::ordered_json::parse(platform::test::ReadText(Folder() / "save.json"));
    // Breaks only the can's record; the bowl's stays valid to show that one bad record does not
    // cost the others.
    document["SavItemController"]["SavHouseFurniture"][0]["SavItemGuid"] = "no-such-item-guid";
    const std::string edited = document.dump();
    platform::test::WriteText(Folder() / "save.json", edited);

    // Must exist before the load, which is when the unknown guid is logged.
    platform::test::LogCapture log;
    Load("items_shop");
    Load("items_world");
    Saves().LoadWorldData();
    EXPECT_TRUE(Registry().SavHouseFurniture().empty());
    EXPECT_EQ(Registry().SavPlayerItems().size(), 1u) << "the other records still load";
    EXPECT_TRUE(log.Contains("no-such-item-guid"));

    Saves().SaveItems();  // would lose the dropped record: the file is kept aside first
    const auto aside = Folder().FilesStartingWith("save.dropped-records-");
    ASSERT_EQ(aside.size(), 1u);
    // Equality with the edited text shows that the copy was taken before the save replaced the
    // file.
    EXPECT_EQ(platform::test::ReadText(Folder() / aside[0]), edited);
}

