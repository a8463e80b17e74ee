/*
 * Sends a started game through its scene changes and checks what each one saves on leaving, what
 * it writes and reads on arrival, and how it leaves the player, camera and scene managers.
 * Change() splits the log in two: its return value holds what the call saved at once, and
 * SaveLog() then holds what followed during the load. Expected lists are compared entry by entry,
 * so the order of records is part of each check.
 */
#include "tests/game/core/CoreTest.h"

#include "game/core/LoadingManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerHouse.h"

#include <functional>

using core_test::CoreTest;
using core_test::RecordSpies;
using core_test::SaveLog;
using Log = std::vector<std::string>;

namespace {

// The house and quest records are absent because their flags are clear. With both flags set they
// come between the pets and the NPCs, as the shelter test shows.
const Log FULL_SAVE_IN_WORLD = {"write SavPlayer", "write SavItemController", "write SavInventoryController",
                                "write SavPetController", "write SavNpcController"};
// The world step after a full save: the player written, then the world records read in order.
const Log WORLD_STEP_AFTER_FULL_SAVE = {"write SavPlayer", "read SavItemController", "read SavPetController",
                                        "read SavNpcController"};

class SceneFlowTest : public CoreTest {
protected:
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    // The path is relative to the player, so this is the camera below the player and it moves
    // along with it.
    engine::GameObject& Camera() { return ThePlayer().GetTransform().Find("Camera")->Owner(); }
    // Both the player and its controller must be on, so an expected false is met when either one
    // is off.
    bool PlayerEnabled() { return ThePlayer().Enabled() && ThePlayer().PlayerController()->Enabled(); }

    // A started game standing in the world.
    void StartInWorld() {
        AcceptPrivacy();
        Start();
        ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    }
    // Runs a change: returns what it saved at once, and leaves in SaveLog() what the after-load did.
    Log Change(const std::function<void()>& change) {
        SaveLog().clear();
        change();
        // The copy must be taken before the frames run, because the log is then cleared and filled
        // again by the load. Check SaveLog() before the next Change(), which empties it.
        Log before = SaveLog();
        SaveLog().clear();
        Frames(3);
        return before;
    }

    RecordSpies _spies;
};

TEST_F(SceneFlowTest, FirstStartWaitsForTheConsentAndLaterStartsDoNot) {
    Start();
    // Three frames are enough to load the world once consent is given, so thirty without it show a
    // game that waits and not one that is slow.
    Frames(30);
    EXPECT_FALSE(Hub().IsPrivacyPolicyAccepted());
    EXPECT_EQ(Hub().WorldSceneManager(), nullptr);
    EXPECT_FALSE(Services().Saves().FileExists()) << "nothing is read or written before the consent";

    Hub().AcceptPrivacyPolicy();
    Frames(3);
    EXPECT_EQ(Services().Prefs().GetInt(game::GameManager::PREFS_PRIVACY_POLICY), 1);
    EXPECT_TRUE(IsLoaded("core_world"));
    EXPECT_NE(Hub().WorldSceneManager(), nullptr);

    // The stored preference outlives the restart, so this start goes straight to the world.
    Restart();
    Start();
    EXPECT_TRUE(IsLoaded("core_world")) << "the consent is remembered";
}

TEST_F(SceneFlowTest, OnlyAPreferenceOfExactlyOneCountsAsConsent) {
    for (const int stored : {0, 2, -1}) {
        ASSERT_TRUE(Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, stored).IsOk());
        // Each value has to meet a fresh start, since consent is checked there. A test for any
        // value other than zero would wrongly accept 2 and -1.
        Restart();
        Start();
        EXPECT_FALSE(Hub().IsPrivacyPolicyAccepted()) << stored;
        EXPECT_FALSE(IsLoaded("core_world")) << stored;
    }
}

TEST_F(SceneFlowTest, ANewWorldSpawnsItsHouseFurnitureAndSavesItOnce) {
    AcceptPrivacy();
    Start();
    // With no save file there is nothing to read. The item record is written because the world has
    // just made its furniture.
    EXPECT_EQ(SaveLog(), (Log{"write SavPlayer", "write SavItemController"}));
    EXPECT_EQ(SaveKeys(), (Log{"SavPlayer", "SavItemController"}));

    // Loading the world again saves nothing at once. On arrival the item record is found and read,
    // so the furniture is not made a second time.
    const Log before = Change([&] { Hub().LoadWorldScene({0, 0, 0}); });
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(SaveLog(), (Log{"write SavPlayer", "read SavItemController"})) << "the record now exists";

    Restart();
    Start();
    // A later start also reads the player before writing it, which the very first start could not
    // do.
    EXPECT_EQ(SaveLog(), (Log{"read SavPlayer", "write SavPlayer", "read SavItemController"}));
}

TEST_F(SceneFlowTest, StartUpPlacesThePlayerWhereTheStartSceneHasIt) {
    StartInWorld();
    EXPECT_EQ(ThePlayer().GetTransform().Position(), (engine::Vector3{1, 0, -4}));
    EXPECT_TRUE(PlayerEnabled());
}

TEST_F(SceneFlowTest, LeavingTheWorldSavesEverythingFirst) {
    struct Case {
        const char* name;
        std::function<void(game::GameManager&)> change;
        const char* scene;
        bool worldLoaded;
        bool playerEnabled;
        bool cameraActive;
    };
    // Each place differs in one point: only the room keeps the world loaded beneath it, only the
    // shop leaves the player enabled, and only the track turns the camera off.
    const Case cases[] = {
        {"shop", [](game::GameManager& hub) { hub.LoadShopScene({5, 0, 6}, true); }, "core_shop", false, true, true},
        {"room", [](game::GameManager& hub) { hub.LoadPetCollection(); }, "core_room", true, false, true},
        {"shelter", [](game::GameManager& hub) { hub.LoadShelter(); }, "core_shelter", false, false, true},
        {"track", [](game::GameManager& hub) { hub.LoadAgilityTrack(1); }, "core_track", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartInWorld();
        // The same full save is expected in later rounds, although those start from the file that
        // the round before left behind.
        EXPECT_EQ(Change([&] { c.change(Hub()); }), FULL_SAVE_IN_WORLD);
        EXPECT_TRUE(SaveLog().empty()) << "no save after arriving";
        EXPECT_TRUE(IsLoaded(c.scene));
        EXPECT_EQ(Hub().WorldSceneManager() != nullptr, c.worldLoaded);
        EXPECT_EQ(IsLoaded("core_world"), c.worldLoaded);
        EXPECT_EQ(PlayerEnabled(), c.playerEnabled);
        EXPECT_EQ(Camera().ActiveSelf(), c.cameraActive);
        // Gives the next case a new start in the world, whatever scene this one ended in.
        Restart();
    }
}

TEST_F(SceneFlowTest, TheShopPlacesThePlayerAtTheDoorAndLeavingItRebuildsTheWorld) {
    StartInWorld();
    Change([&] { Hub().LoadShopScene({5, 0, 6}, true); });
    EXPECT_NE(Hub().ShopSceneManager(), nullptr);
    EXPECT_EQ(ThePlayer().GetTransform().Position(), (engine::Vector3{5, 0, 6}));

    // The call must stay ahead of the check below, because it is Change() that fills the log with
    // the world step.
    EXPECT_TRUE(Change([&] { Hub().CloseShopScene({2, 0, 3}); }).empty()) << "a clean quest record is not written";
    EXPECT_EQ(SaveLog(), WORLD_STEP_AFTER_FULL_SAVE);
    EXPECT_EQ(Hub().ShopSceneManager(), nullptr);
    EXPECT_NE(Hub().WorldSceneManager(), nullptr);
    EXPECT_EQ(ThePlayer().GetTransform().Position(), (engine::Vector3{2, 0, 3}));

    Change([&] { Hub().LoadShopScene({5, 0, 6}, false); });
    // Set while in the shop, so the flag is still waiting when the player leaves. The record is
    // then written at once, before the world loads, and the flag is cleared.
    Hub().QuestManager()->SetIsSaveQuestData(true);
    EXPECT_EQ(Change([&] { Hub().CloseShopScene({2, 0, 3}); }), (Log{"write SavQuestManager"}));
    EXPECT_FALSE(Hub().QuestManager()->IsSaveQuestData());
}

TEST_F(SceneFlowTest, TheWorldStepReadsTheWorldRecordsInTheirOrder) {
    StartInWorld();
    // Creates the settings record. Without one in the file, the return to the world would have no
    // SavGameManager to read.
    Hub().LoadingManager()->SaveGameSettings();
    Hub().QuestManager()->SetIsSaveQuestData(true);
    game::Player::Instance()->PlayerHouse()->SetIsSaveHouseData(true);
    EXPECT_EQ(Change([&] { Hub().LoadShelter(); }),
              (Log{"write SavPlayer", "write SavItemController", "write SavInventoryController", "write SavPetController",
                   "write SavPlayerHouse", "write SavQuestManager", "write SavNpcController"}));
    // The player outlives the world but its house does not, so code that runs outside the world
    // must expect a null house here.
    EXPECT_EQ(game::Player::Instance()->PlayerHouse(), nullptr) << "the house went with the world";

    EXPECT_EQ(Change([&] { Hub().CloseShelter(); }), (Log{"write SavPetController"}));
    // The reading order is not the writing order: the NPC record is written last of all but read
    // before the house, settings and quests.
    EXPECT_EQ(SaveLog(), (Log{"write SavPlayer", "read SavItemController", "read SavPetController", "read SavNpcController",
                              "read SavPlayerHouse", "read SavGameManager", "read SavQuestManager"}));
    EXPECT_NE(game::Player::Instance()->PlayerHouse(), nullptr);
}

TEST_F(SceneFlowTest, ThePetCollectionRoomSavesByTheSceneUnderIt) {
    StartInWorld();
    Change([&] { Hub().LoadPetCollection(); });
    // Entering and leaving the room over the world each make a full save. The world was never
    // unloaded, so nothing is read back afterwards.
    EXPECT_EQ(Change([&] { Hub().UnloadPetCollection(); }), FULL_SAVE_IN_WORLD);
    EXPECT_FALSE(IsLoaded("core_room"));
    EXPECT_TRUE(PlayerEnabled());
    EXPECT_TRUE(SaveLog().empty()) << "the world stays as it was";

    Change([&] { Hub().LoadShopScene({5, 0, 6}, false); });
    // Over the shop the rule changes: entering saves nothing, and leaving writes only the pet
    // record.
    EXPECT_TRUE(Change([&] { Hub().LoadPetCollection(); }).empty()) << "no full save outside the world";
    EXPECT_TRUE(IsLoaded("core_shop"));
    EXPECT_FALSE(PlayerEnabled());
    EXPECT_EQ(Change([&] { Hub().UnloadPetCollection(); }), (Log{"write SavPetController"}));
    EXPECT_TRUE(PlayerEnabled());
    EXPECT_NE(Hub().ShopSceneManager(), nullptr);
}

TEST_F(SceneFlowTest, LeavingTheTrackDrainsTheRacedDogsRecordedEnergy) {
    StartInWorld();
    // Dogs the test content does not know: their slots stay empty, and the full save before the
    // race writes their records back as they were.
    std::vector<game::PetSave> saved(2);
    saved[0].ItemGuid = "dog-a";
    saved[0].Energy = 70;
    saved[1].ItemGuid = "dog-b";
    saved[1].Energy = 80;
    Hub().PetController()->SetSavedPets(saved);
    // Taken by reference, so the checks after the race see the controller's own list as it is
    // then.
    std::vector<game::PetSave>& records = Hub().PetController()->SavedPets();
    const engine::Vector3 standing = ThePlayer().GetTransform().Position();

    // The argument is the index of the racing dog, so 1 picks dog-b. Its energy goes from 80 to 0,
    // while dog-a keeps its 70.
    Change([&] { Hub().LoadAgilityTrack(1); });
    EXPECT_EQ(Hub().AgiityTrackPetIndex(), 1);
    // Guards the indexing below, since the full save made on leaving the world must not drop
    // records whose slots are empty.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Change([&] { Hub().CloseAgilityTrack(); }), (Log{"write SavPetController"}));
    EXPECT_EQ(records[0].Energy, 70);
    EXPECT_EQ(records[1].Energy, 0);
    EXPECT_TRUE(IsLoaded("core_world"));
    EXPECT_TRUE(Camera().ActiveSelf());
    EXPECT_TRUE(PlayerEnabled());
    EXPECT_EQ(ThePlayer().GetTransform().Position(), standing);
}

TEST_F(SceneFlowTest, ARegistryLeavingClearsTheHubOnlyWhileItIsTheOneSet) {
    StartInWorld();
    game::WorldSceneManager* first = Hub().WorldSceneManager();
    engine::GameObject& other = Rt().CreateObject("OtherWorld");
    // A registry sets itself on the hub when it is added, so this one takes the place of the
    // first.
    game::WorldSceneManager& second = other.AddComponent<game::WorldSceneManager>();
    ASSERT_EQ(Hub().WorldSceneManager(), &second);

    // The first is no longer the one set, so switching it off must not clear the hub. Otherwise an
    // old world that leaves late would wipe out the new one.
    first->SetEnabled(false);
    EXPECT_EQ(Hub().WorldSceneManager(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Hub().WorldSceneManager(), nullptr);
}

TEST_F(SceneFlowTest, TheSettingsRecordRoundTripsThroughTheHub) {
    StartInWorld();
    Hub().SetAudioVolume(0.3f);
    Hub().SetMusicVolume(0.2f);
    Hub().SetTouchSensitivity(4.0f);
    Hub().LoadingManager()->SaveGameSettings();
    const auto record = SaveFile()["SavGameManager"];
    // The exact text fixes the key order and the short decimals. A float 0.3 simply widened to
    // double would print as 0.30000001192092896.
    EXPECT_EQ(record.dump(), R"({"SavAudioVolume":0.3,"SavMusicVolume":0.2,"SavTouchSensitivity":4.0})");

    // Other values are put in place without saving, so the checks at the end pass only if the
    // world load reads the record back.
    Hub().SetAudioVolume(1.0f);
    Hub().SetMusicVolume(0.5f);
    Hub().SetTouchSensitivity(1.0f);
    Change([&] { Hub().LoadWorldScene({0, 0, 0}); });
    EXPECT_FLOAT_EQ(Hub().AudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Hub().MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(Hub().TouchSensitivity(), 4.0f);
}

}  // namespace
