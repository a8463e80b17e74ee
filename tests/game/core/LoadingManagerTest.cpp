/*
 * Runs the game with simulated time and real save files to check when records are saved and what
 * survives a failed write or a damaged file. Most tests bring the game into the world, let seconds
 * pass or call a save method directly, then read the outcome from SaveLog(), which lists record
 * reads and writes in order, or from the file itself. The log grows until it is cleared, so a test
 * clears it wherever earlier saves must not count. Consent has to be given before the start,
 * because without it the game waits and loads nothing.
 */
#include "tests/game/core/CoreTest.h"

#include "engine/input/InputService.h"
#include "game/core/LoadingManager.h"
#include "game/progression/QuestManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <filesystem>

using core_test::CoreTest;
using core_test::RecordSpies;
using core_test::SaveLog;
using platform::test::FileSizeLimit;
using platform::test::LogCapture;
using platform::test::WriteText;
using Log = std::vector<std::string>;

namespace {

class LoadingManagerTest : public CoreTest {
protected:
    // A failed ASSERT leaves only this helper, and the test body then runs on. The log is cleared
    // last so that the records written by the start itself are not counted.
    void StartInWorld() {
        AcceptPrivacy();
        Start();
        ASSERT_NE(Hub().WorldSceneManager(), nullptr);
        SaveLog().clear();
    }
    // This is the loading manager, while Services().Saves() is the service that knows the file and
    // its write count. It is looked up on each call, so it can be used again after Restart().
    game::LoadingManager& Saves() { return *Hub().LoadingManager(); }
    // The NPC record is written last by every full save in the world.
    int FullSaves() const {
        // Counts since the last clear of the log, so checks later in a test see a running total.
        return static_cast<int>(std::count(SaveLog().begin(), SaveLog().end(), "write SavNpcController"));
    }

    // As a member it exists before the test body runs, and so before the game starts.
    RecordSpies _spies;
};

TEST_F(LoadingManagerTest, TheAutoSaveComesAfterTheDelayAndThreeQuietSeconds) {
    StartInWorld();
    EXPECT_NEAR(Saves().CurrentDelay(), 180.0f, 0.1f);
    // The save is due at about 183 seconds: 180 of delay, then three quiet ones counted from
    // there. At 179 and 182.5 nothing is written, at 183.5 one save is. The quiet time before the
    // delay ran out does not count.
    Seconds(179.0f);
    EXPECT_EQ(FullSaves(), 0);
    Seconds(3.5f);
    EXPECT_EQ(FullSaves(), 0) << "the delay ran out only a second ago";
    Seconds(1.0f);
    EXPECT_EQ(FullSaves(), 1);
    // The wider tolerance allows for the half second or so that has passed since the save.
    EXPECT_NEAR(Saves().CurrentDelay(), 180.0f, 1.0f) << "a full save restarts the count";
    // Ten more quiet seconds would show a save that repeats every three seconds once the delay has
    // run out.
    Seconds(10.0f);
    EXPECT_EQ(FullSaves(), 1);
}

TEST_F(LoadingManagerTest, AFingerOnTheScreenHoldsTheAutoSaveBack) {
    StartInWorld();
    engine::InputState& input = Rt().Service<engine::InputService>()->State();
    // One second past the delay, so the finger goes down before the three quiet seconds are
    // complete.
    Seconds(181.0f);
    input.TouchDown(1, {100, 100});
    Seconds(10.0f);
    EXPECT_EQ(FullSaves(), 0);
    EXPECT_TRUE(Saves().IsTouchActive());
    input.TouchUp(1, {100, 100});
    // The lift plus 2.5 seconds is too early and plus 3.5 is enough, although the delay ran out
    // long before.
    Seconds(2.5f);
    EXPECT_EQ(FullSaves(), 0) << "the lift restarts the three seconds";
    Seconds(1.0f);
    EXPECT_EQ(FullSaves(), 1);
}

TEST_F(LoadingManagerTest, AnyFullSaveRestartsTheAutoSaveCount) {
    StartInWorld();
    Seconds(150.0f);
    Saves().SaveAllData(true);
    SaveLog().clear();
    // 250 seconds after the start but only 100 after the save by hand. The next save is due about
    // 183 seconds after that one, so it falls within the following 90.
    Seconds(100.0f);
    EXPECT_EQ(FullSaves(), 0);
    Seconds(90.0f);
    EXPECT_EQ(FullSaves(), 1);
}

TEST_F(LoadingManagerTest, NoAutoSaveOutsideTheWorldUntilItIsBack) {
    StartInWorld();
    // The log is not cleared after this call, so the zero below also requires that leaving with
    // false makes no full save.
    Hub().LoadShopScene({0, 0, 0}, false);
    Seconds(200.0f);
    EXPECT_EQ(FullSaves(), 0);
    Hub().CloseShopScene({0, 0, 0});
    // The delay ran out in the shop and is not started again on return. Only the three quiet
    // seconds are still to come, so nothing is saved after two and one save is there after four.
    Seconds(2.0f);
    EXPECT_EQ(FullSaves(), 0);
    Seconds(2.0f);
    EXPECT_EQ(FullSaves(), 1) << "the first three quiet seconds in the world save";
}

TEST_F(LoadingManagerTest, AFullSaveOutsideTheWorldSkipsTheWorldRecords) {
    StartInWorld();
    Hub().LoadShopScene({0, 0, 0}, false);
    // Lets the scene change finish, so that the save below really happens outside the world.
    Frames(3);
    // The quest record is written only while its flag is set, so without this line it would be
    // missing from the list below.
    Hub().QuestManager()->SetIsSaveQuestData(true);
    SaveLog().clear();
    Saves().SaveAllData(false);
    EXPECT_EQ(SaveLog(), (Log{"write SavPlayer", "write SavInventoryController", "write SavPetController",
                              "write SavQuestManager"}));
}

TEST_F(LoadingManagerTest, DirtyFlagsGateTheirRecordsAndClearOnlyOnAGoodWrite) {
    StartInWorld();
    game::QuestManager& quests = *Hub().QuestManager();
    game::PlayerHouse& house = *game::Player::Instance()->PlayerHouse();
    Saves().SaveQuestManager();
    Saves().SavePlayerHouse();
    EXPECT_TRUE(SaveLog().empty()) << "clean records are not written";

    quests.SetIsSaveQuestData(true);
    house.SetIsSaveHouseData(true);
    {
        LogCapture log;
        // The limit lasts until the end of this block, so the second try further down can write
        // again.
        FileSizeLimit full(16);  // every write of the save fails
        Saves().SaveQuestManager();
        Saves().SavePlayerHouse();
        EXPECT_TRUE(log.Contains("Could not save SavQuestManager"));
        EXPECT_TRUE(log.Contains("Could not save SavPlayerHouse"));
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 2) << "each failure is said once";
    }
    // A flag that survives the failure is what makes the next save try the record again.
    EXPECT_TRUE(quests.IsSaveQuestData());
    EXPECT_TRUE(house.IsSaveHouseData());

    Saves().SaveQuestManager();
    Saves().SavePlayerHouse();
    EXPECT_FALSE(quests.IsSaveQuestData());
    EXPECT_FALSE(house.IsSaveHouseData());
    // Keys stand in the file in the order they were written, and the house came after the quests.
    EXPECT_EQ(SaveKeys().back(), "SavPlayerHouse");
}

TEST_F(LoadingManagerTest, ATruncatedSaveIsKeptAsideAndTheGameGoesOn) {
    AcceptPrivacy();
    Start();
    ASSERT_TRUE(Services().Saves().FileExists());
    const std::string good = platform::test::ReadText(Folder() / "save.json");
    // Half of the text is no longer valid JSON, so no record can be read from it.
    WriteText(Folder() / "save.json", good.substr(0, good.size() / 2));

    LogCapture log;
    Restart();
    Start();
    EXPECT_TRUE(IsLoaded("core_world")) << "the world loads as for a new game";
    // No read appears, unlike a start with a good file, which reads SavPlayer first.
    EXPECT_EQ(SaveLog(), (Log{"write SavPlayer", "write SavItemController"}));
    EXPECT_EQ(Folder().FilesStartingWith("save.unreadable").size(), 1u);
    EXPECT_EQ(SaveKeys(), (Log{"SavPlayer", "SavItemController"})) << "the new file is whole";
}

TEST_F(LoadingManagerTest, AValueOfTheWrongKindCostsOnlyItselfAndTheFileIsKeptAside) {
    AcceptPrivacy();
    // The bad value sits between two good ones, so the checks cover what is read before it and
    // after it in the same record.
    WriteText(Folder() / "save.json",
              R"({"SavItemController": {}, "SavGameManager": {"SavAudioVolume": 0.25, "SavMusicVolume": "loud",)"
              R"( "SavTouchSensitivity": 7}, "SavQuestManager": {}})");
    LogCapture log;
    Start();
    EXPECT_TRUE(IsLoaded("core_world"));
    EXPECT_FLOAT_EQ(Hub().AudioVolume(), 0.25f) << "read before the fault";
    EXPECT_FLOAT_EQ(Hub().MusicVolume(), 0.5f) << "the authored ceiling stays";
    EXPECT_FLOAT_EQ(Hub().TouchSensitivity(), 7.0f) << "read after the fault";
    EXPECT_TRUE(log.Contains("SavGameManager"));
    EXPECT_TRUE(log.Contains("SavMusicVolume"));
    EXPECT_EQ(SaveLog().back(), "read SavQuestManager") << "the records after it still load";
    // The log ended with a read, so nothing has been written since the fault. This is the first
    // write, and the damaged file must be set aside before it.
    Hub().LoadingManager()->SavePlayer();
    EXPECT_EQ(Folder().FilesStartingWith("save.load-failed").size(), 1u) << "kept aside before the next write";
}

TEST_F(LoadingManagerTest, AFullSaveIsOneWriteOfAllItsRecords) {
    StartInWorld();
    Hub().QuestManager()->SetIsSaveQuestData(true);
    game::Player::Instance()->PlayerHouse()->SetIsSaveHouseData(true);
    // The start has already written to the file, so the test compares with this count instead of a
    // fixed number.
    const std::size_t before = Services().Saves().WriteCount();
    Saves().SaveAllData(true);
    EXPECT_EQ(Services().Saves().WriteCount(), before + 1);
    EXPECT_EQ(FullSaves(), 1);
    EXPECT_FALSE(Hub().QuestManager()->IsSaveQuestData()) << "cleared once the write went through";
    EXPECT_FALSE(game::Player::Instance()->PlayerHouse()->IsSaveHouseData());
    for (const char* key : {"SavPlayer", "SavItemController", "SavInventoryController", "SavPlayerHouse"}) {
        EXPECT_TRUE(SaveFile().contains(key)) << key;
    }

    // Shows that the grouping ends with the full save: one record afterwards costs one more write.
    Saves().SavePlayer();
    EXPECT_EQ(Services().Saves().WriteCount(), before + 2) << "a single record stays one write";
}

TEST_F(LoadingManagerTest, NothingIsSavedThatWasNotFirstLoaded) {
    AcceptPrivacy();
    Start();
    game::Player::Instance()->UpdatePrimaryCurrency(500);
    Saves().SaveAllData(true);
    const std::string saved = platform::test::ReadText(Folder() / "save.json");
    std::filesystem::remove(Folder() / "prefs.json");  // the consent is lost: the next start waits at the popup

    Restart();
    LogCapture log;
    Start();
    ASSERT_EQ(Hub().WorldSceneManager(), nullptr) << "waiting for consent";
    // Three ways to save are tried while nothing is loaded. If one went through, the values of a
    // fresh player would replace the 500 on disk.
    Hub().SaveBeforeQuit();  // the window closes at the popup
    Saves().SaveGameSettings();
    Saves().SaveAllData(false);
    EXPECT_EQ(platform::test::ReadText(Folder() / "save.json"), saved);
    EXPECT_TRUE(log.Contains("Not saving SavPlayer: it was not loaded yet"));

    Hub().AcceptPrivacyPolicy();
    Frames(3);
    EXPECT_EQ(game::Player::Instance()->PrimaryCurrency(), 500) << "the progress was there all along";
}

}  // namespace
