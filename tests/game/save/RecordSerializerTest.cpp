/*
 * Saves game records through a SaveStore into a temporary save.json and checks both the text
 * written and the record read back. SavedAndLoaded writes with one store and reads with a second
 * one opened on the same path, so the value has to come from the file. LoadedFrom skips the save
 * and feeds hand-written JSON to the same kind of load. Written parses the file again, which lets
 * a test check names, order and nulls. The tests share one key and one file, so Written shows the
 * result of the latest save or WriteFile.
 */
#include "game/core/CountdownSave.h"
#include "game/core/ItemDataSave.h"
#include "game/core/PetSave.h"
#include "game/core/TransformSave.h"
#include "game/progression/AchievementProgression.h"
#include "game/progression/DailyRewardProgression.h"
#include "game/progression/QuestProgression.h"
#include "game/save/SaveRegistration.h"
#include "platform/save/SaveStore.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using platform::test::LogCapture;
using platform::test::ReadText;
using platform::test::TempFolder;
using platform::test::WriteText;
using Json = nlohmann::ordered_json;

namespace {

class RecordSerializerTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so RegisterSave has to tolerate being called again
    // within one process.
    RecordSerializerTest() { game::RegisterSave(); }

    platform::SaveStore& Store() { return _store; }
    // The record under a key as the file holds it.
    Json Written(const std::string& key) const { return Json::parse(ReadText(_folder / "save.json"))[key]; }
    // ordered_json keeps the order found in the file, so this list shows the order of writing. A
    // plain nlohmann::json would sort the names and hide a change of order.
    std::vector<std::string> Names(const Json& record) const {
        std::vector<std::string> names;
        for (const auto& [name, value] : record.items()) names.push_back(name);
        return names;
    }
    void WriteFile(const std::string& text) { WriteText(_folder / "save.json", text); }
    // read starts as T{}, so a property that the save left out shows up as the type's default. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class T>
    T SavedAndLoaded(const T& record) {
        EXPECT_TRUE(_store.Save("Record", record).IsOk());
        platform::SaveStore fresh(_folder / "save.json");
        T read{};
        EXPECT_TRUE(fresh.LoadInto("Record", read).IsOk());
        return read;
    }
    // The read argument is the starting state of the record, which lets a test preset fields and
    // see which ones the JSON leaves alone. recordJson is pasted in as it is, so it has to be a
    // complete JSON value.
    template <class T>
    T LoadedFrom(const std::string& recordJson, T read = T{}) {
        WriteFile(R"({"Record": )" + recordJson + "}");
        platform::SaveStore fresh(_folder / "save.json");
        EXPECT_TRUE(fresh.LoadInto("Record", read).IsOk());
        return read;
    }

    // _folder has to stay above _store, because members are initialised in order of declaration
    // and the store's path is built from the folder.
    TempFolder _folder;
    platform::SaveStore _store{_folder / "save.json"};
};

// The values differ from those an empty PetSave writes, so a property lost on the way breaks the
// equality check.
game::PetSave LivePet() {
    game::PetSave pet;
    pet.ItemGuid = "pet-labrador";
    pet.PetName = "Biscuit";
    pet.TransformSave = {{1, 0, 2}, {0, 0.7071f, 0, 0.7071f}};
    pet.Experience = 120.5f;
    pet.Energy = 80;
    pet.Food = 45;
    pet.ColorVariation = 2;
    pet.CountdownSaves = {{"trick-sit", 12.5f}, {"trick-roll", 3}};
    return pet;
}

TEST_F(RecordSerializerTest, RecordsRoundTripAndWriteTheirPropertiesInOrder) {
    EXPECT_EQ(SavedAndLoaded(LivePet()), LivePet());
    EXPECT_EQ(Names(Written("Record")),
              (std::vector<std::string>{"SavItemGuid", "SavTransformSave", "SavExperience", "SavEnergy", "SavFood",
                                        "SavPetName", "SavColorVariation", "SavCountdownSave"}));
    // The text also fixes the number format: whole floats keep their .0, and 0.7071f appears in
    // its short form, not as the longer digits it would show once widened to double.
    EXPECT_EQ(Written("Record")["SavTransformSave"].dump(),
              R"({"SavPosition":[1.0,0.0,2.0],"SavRotation":[0.0,0.7071,0.0,0.7071]})");

    game::QuestProgression quest;
    quest.QuestType = game::QuestType::PET_ACTION;
    quest.Title = "QUEST_TRICKS";
    quest.Reward = 150;
    quest.TargetAmount = 3;
    quest.CurrentAmount = 1;
    quest.WorldAreaType = game::WorldAreaType::PARK;
    quest.NpcType = game::NpcType::MRS_POODLE;
    quest.TargetLoyaltyLevel = 2;
    quest.ItemGuidList = {"item-a"};
    quest.PetActionGuidList = {"trick-sit", "trick-roll"};
    EXPECT_EQ(SavedAndLoaded(quest), quest);
    EXPECT_EQ(Names(Written("Record")).back(), "SavActionGuidList");

    game::DailyRewardProgression day(game::RewardType::ITEM, 0, "item-ball");
    day.IsClaimed = true;
    EXPECT_EQ(SavedAndLoaded(day), day);
    EXPECT_EQ(Names(Written("Record")),
              (std::vector<std::string>{"SavRewardType", "SavRewardAmount", "SavIsClaimed", "SavItemGuid"}));
    game::AchievementProgression achievement;
    achievement.GUID = "ach-poop";
    achievement.AchievementState = game::AchievementState::PENDING_REWARD;
    EXPECT_EQ(SavedAndLoaded(achievement), achievement);
    EXPECT_EQ(SavedAndLoaded(game::CountdownSave("trick-sit", 4.5f)), game::CountdownSave("trick-sit", 4.5f));
}

TEST_F(RecordSerializerTest, AnItemWithoutAmountOrTimeWritesNeitherAndReadsBackMinusOne) {
    game::ItemDataSave bowl;
    bowl.ItemGuid = "bowl";
    bowl.TransformSave.Position = {3, 0, 1};
    // Amount and time are still -1 here, which stands for having none. The file leaves both out,
    // and the records are equal because a fresh ItemDataSave starts at -1 again.
    EXPECT_EQ(SavedAndLoaded(bowl), bowl);
    EXPECT_EQ(Names(Written("Record")),
              (std::vector<std::string>{"SavItemGuid", "SavColorVariation", "SavTransformSave"}));

    game::ItemDataSave bag = bowl;
    // Zero is the edge case: a writer that skipped every zero would drop this amount, and it would
    // read back as -1.
    bag.CurrentAmount = 0;
    const game::ItemDataSave read = SavedAndLoaded(bag);
    EXPECT_EQ(read.CurrentAmount, 0) << "an amount of 0 is an amount";
    EXPECT_EQ(read.CurrentTime, -1.0f);
    EXPECT_EQ(Names(Written("Record")).back(), "SavAmount");

    game::ItemDataSave timer = bowl;
    timer.CurrentTime = 7.5f;
    EXPECT_EQ(SavedAndLoaded(timer).CurrentTime, 7.5f);
    EXPECT_EQ(Names(Written("Record")).back(), "SavTime");
}

TEST_F(RecordSerializerTest, AnEmptyPetSlotWritesNullsAndReadsBackEmpty) {
    EXPECT_TRUE(Store().Save("Record", game::PetSave{}).IsOk());
    EXPECT_EQ(Written("Record").dump(),
              R"({"SavItemGuid":null,"SavTransformSave":null,"SavExperience":0.0,"SavEnergy":0.0,"SavFood":0.0,)"
              R"("SavPetName":null,"SavColorVariation":0,"SavCountdownSave":null})");
    // The store's own output goes back in as literal JSON, so nulls for the guid, name, pose and
    // list have to load with an Ok status.
    const game::PetSave read = LoadedFrom<game::PetSave>(Written("Record").dump());
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read, game::PetSave{});

    game::PetSave noTricks = LivePet();
    // A pet without countdowns is not an empty slot: the same property is [] here and null above.
    noTricks.CountdownSaves.clear();
    EXPECT_EQ(SavedAndLoaded(noTricks), noTricks);
    EXPECT_EQ(Written("Record")["SavCountdownSave"].dump(), "[]") << "a live pet's countdowns are a list";
}

TEST_F(RecordSerializerTest, PropertiesReadByNameInAnyOrderAndUnknownOnesAreSkipped) {
    // The last written property comes first here. SavMood holds an object with an array inside, so
    // skipping it has to consume the whole nested value or SavPetName after it would be misread.
    // SavOld tests the same within a list element.
    const game::PetSave read = LoadedFrom<game::PetSave>(
        R"({"SavCountdownSave": [{"SavDuration": 3, "SavOld": true, "SavGUID": "trick-roll"}], "SavFood": 45,)"
        R"( "SavMood": {"deep": [1, 2]}, "SavPetName": "Biscuit", "SavItemGuid": "pet-labrador", "SavEnergy": 80})");
    EXPECT_EQ(read.ItemGuid, "pet-labrador");
    EXPECT_EQ(read.PetName, "Biscuit");
    EXPECT_EQ(read.Energy, 80);
    EXPECT_EQ(read.Food, 45);
    EXPECT_EQ(read.CountdownSaves, (std::vector<game::CountdownSave>{{"trick-roll", 3}}));
}

TEST_F(RecordSerializerTest, AbsentPropertiesKeepTheirValuesAndNeverLeaveANullPose) {
    const game::ItemDataSave item = LoadedFrom<game::ItemDataSave>(R"({"SavItemGuid": "ball"})");
    EXPECT_EQ(item.TransformSave, game::TransformSave{}) << "zero position, identity rotation";
    EXPECT_EQ(item.TransformSave.Rotation, engine::Quaternion::Identity());
    EXPECT_EQ(item.CurrentAmount, -1);

    // The pose itself is present but incomplete, so the rule for absent properties has to hold
    // inside a nested record too.
    const game::PetSave pet =
        LoadedFrom<game::PetSave>(R"({"SavItemGuid": "pet", "SavTransformSave": {"SavPosition": [1, 2, 3]}})");
    EXPECT_EQ(pet.TransformSave.Position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(pet.TransformSave.Rotation, engine::Quaternion::Identity());
    EXPECT_TRUE(pet.CountdownSaves.empty());

    // Four zeros have length 0 and cannot be normalised to a rotation, so the load puts the
    // identity in their place.
    const game::TransformSave zero = LoadedFrom<game::TransformSave>(R"({"SavRotation": [0, 0, 0, 0]})");
    EXPECT_EQ(zero.Rotation, engine::Quaternion::Identity()) << "a zero quaternion stands upright";

    // The JSON names only the title, so the 99 survives only if the load leaves alone what it does
    // not find.
    game::QuestProgression kept;
    kept.Reward = 99;
    EXPECT_EQ(LoadedFrom(R"({"SavTitle": "Q"})", kept).Reward, 99);
}

TEST_F(RecordSerializerTest, AValueOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // LoadedFrom cannot be used here, because it expects an Ok status and this load has to report
    // a failure.
    WriteFile(R"({"Record": {"SavItemGuid": "pet", "SavEnergy": "full", "SavFood": 10}})");
    platform::SaveStore fresh(_folder / "save.json");
    game::PetSave read;
    LogCapture log;
    const platform::Status loaded = fresh.LoadInto("Record", read);
    // The failed status does not mean an untouched record: the good properties on both sides of
    // the bad one are filled in, so a caller gets an error and a partly read record together.
    EXPECT_FALSE(loaded.IsOk());
    EXPECT_NE(loaded.Message().find("Record"), std::string::npos);
    EXPECT_NE(loaded.Message().find("SavEnergy"), std::string::npos);
    EXPECT_TRUE(log.Contains("SavEnergy"));
    EXPECT_EQ(read.ItemGuid, "pet") << "read before the fault";
    EXPECT_EQ(read.Energy, 0) << "the bad value keeps the default";
    EXPECT_EQ(read.Food, 10) << "read after it";
}

}  // namespace
