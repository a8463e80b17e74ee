/*
 * Checks how the registry turns saved records into pets in numbered slots and back into records.
 * SetSavedPets fills the slots, UpdateSavedPets or a full save rebuilds the records, and a slot's
 * index has to survive both ways, even when it is empty or its pet cannot be made. The tests also
 * cover adoption into slots, leaving the world, and a restart on the same save file.
 */
#include "tests/game/pets/PetsTest.h"

#include "game/save/SavType_PetController.h"
#include "platform/save/SaveStore.h"

#include <nlohmann/json.hpp>

#include <cmath>

using pets_test::PetsTest;

namespace {

class PetControllerTest : public PetsTest {
protected:
    // Records [dog, empty, cat], taken from pets adopted and then cleared away again.
    std::vector<game::PetSave> ThreeSlots() {
        // The braces evaluate from left to right, so Rex is adopted into slot 0 and Misty into
        // slot 1, although her record ends up at index 2. Both pets stay in the registry until the
        // caller hands the records to SetSavedPets.
        std::vector<game::PetSave> records{Record(pets_test::LABRADOR, "Rex"), game::PetSave(), Record(pets_test::CAT, "Misty")};
        // Changed in the records after the pets were read, so finding these values on a pet later
        // shows that they came from the record.
        records[0].Experience = 120.0f;
        records[0].Energy = 40.0f;
        records[0].ColorVariation = 2;
        records[2].Food = 55.0f;
        records[2].CountdownSaves = {{"trick", 4.0f}};
        return records;
    }
};

TEST_F(PetControllerTest, RecordsWithAGapGiveTheSameSlotsAndRebuildTheSameRecords) {
    std::vector<game::PetSave> records = ThreeSlots();
    Registry().SetSavedPets(records);
    // The pets' start step runs in this frame; before it, the level need not match the restored
    // experience of 120.
    Frames(1);
    const std::vector<game::Pet*> pets = Registry().Pets();
    ASSERT_EQ(pets.size(), 3u);
    ASSERT_NE(pets[0], nullptr);
    EXPECT_EQ(pets[1], nullptr);
    ASSERT_NE(pets[2], nullptr);
    EXPECT_EQ(pets[0]->PetName(), "Rex");
    EXPECT_EQ(pets[0]->ColorVariation(), 2);
    EXPECT_EQ(pets[0]->Level(), 2) << "level and scale follow the experience at the start step";
    EXPECT_EQ(pets[2]->GetActionCountdown("trick"), 4.0f);

    Registry().UpdateSavedPets();
    const std::vector<game::PetSave>& rebuilt = Registry().SavedPets();
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(rebuilt[0].ItemGuid, records[0].ItemGuid);
    EXPECT_EQ(rebuilt[0].Experience, 120.0f);
    EXPECT_TRUE(rebuilt[1].IsEmpty());
    EXPECT_EQ(rebuilt[2].PetName, "Misty");
}

TEST_F(PetControllerTest, AnUnknownPetLeavesItsSlotEmptyAndItsRecordInTheSave) {
    std::vector<game::PetSave> records = ThreeSlots();
    records[1] = records[0];
    // The rest of the record is a copy of Rex's, so the unknown identifier is all that stops this
    // pet from being made.
    records[1].ItemGuid = "00000000-0000-0000-0000-000000000000";  // a pet the content no longer has
    Registry().SetSavedPets(records);
    Frames(1);
    EXPECT_EQ(Registry().PetAt(1), nullptr);
    ASSERT_NE(Registry().PetAt(2), nullptr) << "the pet after it keeps its slot";
    EXPECT_EQ(Registry().PetAt(2)->PetName(), "Misty");
    Registry().UpdateSavedPets();
    // PetAt(1) gives null just as for a free slot, yet the rebuild has to tell the two apart, or
    // saving would erase the player's pet.
    EXPECT_EQ(Registry().SavedPets()[1], records[1]) << "written back as it was, not emptied";
}

// A slot can be filled when it is empty or when its index equals the slot count. With two slots, 1
// is free, 5 lies beyond the end and 2 appends, which makes the count 3.
TEST_F(PetControllerTest, AdoptingFillsAnEmptySlotOrTheNextOneAndNeverAnOccupiedOne) {
    Registry().SetSavedPets({game::PetSave(), game::PetSave()});
    game::Pet& first = Adopt(1, pets_test::CAT, "Misty");
    EXPECT_EQ(Registry().PetAt(1), &first);
    EXPECT_EQ(Registry().SpawnPet(1, &Prefab(pets_test::LABRADOR), "Rex"), nullptr) << "occupied: refused";
    EXPECT_EQ(Registry().PetAt(1), &first);
    EXPECT_EQ(Registry().SpawnPet(5, &Prefab(pets_test::LABRADOR), "Rex"), nullptr) << "past the next slot";
    game::Pet& appended = Adopt(2, pets_test::LABRADOR, "Rex");
    EXPECT_EQ(Registry().SlotCount(), 3);
    EXPECT_EQ(Registry().PetAt(2), &appended);

    Registry().SpawnAdult(true);
    game::Pet& adult = Adopt(0, pets_test::HAMSTER, "Nib");
    EXPECT_EQ(adult.Experience(), game::PetController::ADULT_SPAWN_EXPERIENCE);
}

TEST_F(PetControllerTest, OutsideTheWorldTheSlotsReadEmptyAndTheRecordsStay) {
    Adopt(0, pets_test::LABRADOR, "Rex");
    // Saved while the pet still lives in the world, so that the records hold Rex before the scene
    // is left.
    Hub().LoadingManager()->SaveAllData(true);
    Hub().LoadShopScene({3, 0, 4}, true);
    Seconds(2);
    ASSERT_EQ(Hub().WorldSceneManager(), nullptr);
    ASSERT_EQ(Registry().Pets().size(), 1u);
    EXPECT_EQ(Registry().Pets()[0], nullptr);
    // Saving with no living pets must not rebuild the records from the empty slots, or a visit to
    // the shop would lose them.
    Hub().LoadingManager()->SaveAllData(false);
    ASSERT_EQ(Registry().SavedPets().size(), 1u);
    EXPECT_EQ(Registry().SavedPets()[0].PetName, "Rex");
}

TEST_F(PetControllerTest, TheRecordsRoundTripThroughTheSaveFile) {
    Registry().SetSavedPets(ThreeSlots());
    Frames(1);
    Hub().LoadingManager()->SaveAllData(true);
    // Taken after saving, which rebuilds the records, and held as a copy because Restart destroys
    // the registry it comes from.
    const std::vector<game::PetSave> saved = Registry().SavedPets();
    const auto file = nlohmann::ordered_json::parse(platform::test::ReadText(Folder() / "save.json"));
    const auto& slots = file["SavPetController"][game::SavType_PetController::SAV_PETS];
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[1]["SavItemGuid"].is_null()) << "an empty slot";

    Restart();
    ASSERT_EQ(Registry().SlotCount(), 3);
    EXPECT_EQ(Registry().SavedPets(), saved);
    EXPECT_EQ(Registry().PetAt(0)->PetName(), "Rex");
    EXPECT_EQ(Registry().PetAt(1), nullptr);
    EXPECT_EQ(Registry().PetAt(2)->Sav_CountdownSave().size(), 1u);
}

}  // namespace
