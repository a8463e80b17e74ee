/*
 * Plays the game headless from short scripts and judges each run by its exit code, its loaded
 * scenes and the save.json it leaves behind. A test owns one temporary data folder, so successive
 * Play calls act as restarts of a single installation, and what one run saved decides how the next
 * one opens. The application comes back after its script has ended and can still be inspected. The
 * signal suite reuses the fixture to end a run from another thread.
 */
#include "app/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/pets/PetController.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "platform/Platform.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <thread>
#include <typeindex>

using platform::test::ReadText;
using platform::test::TempFolder;
using platform::test::WriteText;
using Json = nlohmann::ordered_json;

namespace {

// An invoke line names the object, the component type, the method and then its arguments. Each
// load is followed by its matching close, with a pause after each change, so the next change
// starts from the world again. The closing SaveGameSettings writes the file; there is no quit
// here, so the caller appends one.
constexpr const char* EVERY_SCENE_CHANGE = R"(
invoke GameManager GameManager LoadShopScene 3 0 4 true
seconds 1.5
invoke GameManager GameManager CloseShopScene 0 0 -4
seconds 1.5
invoke GameManager GameManager LoadPetCollection
seconds 1.5
invoke GameManager GameManager UnloadPetCollection
seconds 1.5
invoke GameManager GameManager LoadShelter
seconds 1.5
invoke GameManager GameManager CloseShelter
seconds 1.5
invoke GameManager GameManager LoadAgilityTrack 0
seconds 1.5
invoke GameManager GameManager CloseAgilityTrack
seconds 1.5
invoke GameManager LoadingManager SaveGameSettings
)";

// The shipped game, headless, on a data folder of its own.
class GameFlowScenarioTest : public ::testing::Test {
protected:
    // The counter gives each run its own script file, script-0.txt, then script-1.txt, while the
    // data folder stays shared. _exit holds the result of the latest run only. Release the
    // application of an earlier run before calling this again, as the tests do with a block or
    // reset.
    std::unique_ptr<app::Application> Play(const std::string& script) {
        const auto file = _data / ("script-" + std::to_string(_runs++) + ".txt");
        return testing_support::RunShippedGame(_data.Path(), file, script, _exit);
    }
    static bool IsLoaded(app::Application& application, const std::string& scene) {
        return application.Runtime().Scenes().GetScene(scene) != nullptr;
    }
    // A popup that cannot be found counts as not shown, just like an inactive one.
    static bool PopupShown(app::Application& application) {
        const engine::GameObject* popup = application.Runtime().Scenes().FindObject("HUD/PrivacyPopup");
        return popup && popup->ActiveSelf();
    }
    // Parsing throws on incomplete JSON, which the truncated save test relies on. The ordered type
    // keeps keys as they stand in the file.
    Json SaveFile() const { return Json::parse(ReadText(_data / "save.json")); }

    TempFolder _data;
    int _runs = 0;
    int _exit = -1;
};

TEST_F(GameFlowScenarioTest, AFreshGameRunsEverySceneChangeAndKeepsItsSave) {
    {
        // The block destroys the first application before the second run opens the same folder.
        auto first = Play("frames 5\n");
        EXPECT_EQ(_exit, 0);
        EXPECT_TRUE(PopupShown(*first));
        EXPECT_FALSE(IsLoaded(*first, "world")) << "nothing starts before the consent";
    }
    // The consent is given in this run; the two seconds let the world load before the first scene
    // change asks for another scene.
    auto game = Play(std::string("frames 5\npress HUD/PrivacyPopup/AcceptButton\nframes 1\n") +
                     "seconds 2\n" + EVERY_SCENE_CHANGE + "quit\n");
    ASSERT_EQ(_exit, 0);
    EXPECT_TRUE(IsLoaded(*game, "world"));
    EXPECT_FALSE(PopupShown(*game));

    // Every key present is one of the eight and holds a record; the ones whose owners carry a
    // record already are there.
    const Json save = SaveFile();
    const std::pair<const char*, std::type_index> owners[] = {
        {game::LoadingManager::SAV_PLAYER, typeid(game::Player)},
        {game::LoadingManager::SAV_ITEM_CONTROLLER, typeid(game::ItemController)},
        {game::LoadingManager::SAV_INVENTORY_CONTROLLER, typeid(game::InventoryController)},
        {game::LoadingManager::SAV_PET_CONTROLLER, typeid(game::PetController)},
        {game::LoadingManager::SAV_NPC_CONTROLLER, typeid(game::NpcController)},
        {game::LoadingManager::SAV_GAME_MANAGER, typeid(game::GameManager)},
    };
    for (const auto& [key, owner] : owners) {
        // The equality works in both directions: a registered serializer without its key fails,
        // and so does a key whose type has no serializer.
        EXPECT_EQ(save.contains(key), platform::SaveSerializerRegistry::Find(owner) != nullptr) << key;
    }
    for (const auto& [key, record] : save.items()) {
        EXPECT_TRUE(key.rfind("Sav", 0) == 0) << key;
        EXPECT_TRUE(record.is_object()) << key;
    }
    ASSERT_TRUE(save.contains("SavGameManager"));
    // Compares the compact text, so key order and number form count too: 1 in place of 1.0 would
    // fail.
    EXPECT_EQ(save["SavGameManager"].dump(), R"({"SavAudioVolume":1.0,"SavMusicVolume":0.5,"SavTouchSensitivity":2.0})");
}

TEST_F(GameFlowScenarioTest, TheWorldOpensBehindTheFadeAndLaterStartsSkipThePopup) {
    // Two frames after the press are few enough to catch the fade still closing, before the world
    // is loaded.
    auto game = Play("frames 5\npress HUD/PrivacyPopup/AcceptButton\nframes 2\n");
    const engine::GameObject* cover = game->Runtime().Scenes().FindObject("Fade/Cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->ActiveInHierarchy()) << "the fade closes first";
    EXPECT_FALSE(IsLoaded(*game, "world"));
    // Ends the first run before the restart; cover points into it and must not be used from here
    // on.
    game.reset();

    auto later = Play("frames 2\nseconds 2\n");
    EXPECT_FALSE(PopupShown(*later));
    EXPECT_TRUE(IsLoaded(*later, "world"));
    EXPECT_FALSE(later->Runtime().Scenes().FindObject("Fade/Cover")->ActiveInHierarchy()) << "and opens again";
}

TEST_F(GameFlowScenarioTest, ATruncatedSaveNeitherStopsTheGameNorIsLost) {
    // The returned application is a discarded temporary, destroyed at the end of this statement,
    // so nothing is running when save.json is read and overwritten.
    Play("frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 2\ninvoke GameManager LoadingManager SaveGameSettings\n");
    const std::string good = ReadText(_data / "save.json");
    // Half of the text has lost the closing brace of the outer object, so it cannot parse: of 400
    // characters the first 200 stay.
    const std::string truncated = good.substr(0, good.size() / 2);
    WriteText(_data / "save.json", truncated);

    auto game = Play("seconds 2\ninvoke GameManager GameManager LoadShelter\nseconds 2\n");
    EXPECT_EQ(_exit, 0);
    EXPECT_TRUE(IsLoaded(*game, "shelter"));
    // The damaged file must be set aside exactly once and unchanged, next to the new save.json.
    const auto aside = _data.FilesStartingWith("save.unreadable");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(_data / aside[0]), truncated);
    EXPECT_NO_THROW(SaveFile()) << "the new save is whole";
}

// Ctrl-C, a kill, the terminal closing and Ctrl-\\ all end the game as a window close does.
class TerminationSignalTest : public GameFlowScenarioTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(EverySignal, TerminationSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT));

TEST_P(TerminationSignalTest, ATerminationSignalSavesAsTheQuitConfirmDoes) {
    Play("frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 2\n");
    // Without this the file of the first run would satisfy the wait below at once, and the signal
    // would arrive before the second run had started up.
    std::filesystem::remove(_data / "save.json");
    // The signal goes once the game stands in the world again, which writes a new save file.
    const auto file = _data / "save.json";
    std::thread signaller([file, signal = GetParam()] {
        while (!std::filesystem::exists(file)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // On POSIX systems raise directs the signal at the calling thread, so it arrives here and
        // not on the thread that plays the script.
        std::raise(signal);
    });
    const auto started = std::chrono::steady_clock::now();
    auto game = Play("seconds 3600\n");  // ends at the signal, long before
    // Joined before any assertion can return, because destroying a thread that is still joinable
    // terminates the process.
    signaller.join();
    EXPECT_EQ(_exit, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "the run ended at the signal";
    ASSERT_TRUE(std::filesystem::exists(_data / "save.json"));
    EXPECT_TRUE(SaveFile().contains("SavInventoryController")) << "a full save";
}

TEST_F(GameFlowScenarioTest, ASaveInTheShopPutsThePlayerInFrontOfTheShop) {
    Play("frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 2\n"
         "invoke GameManager GameManager LoadShopScene 3 0 4 true\nseconds 1.5\n"
         "invoke GameManager LoadingManager SavePlayer\n");
    // A missing key yields null here instead of throwing, so an incomplete save shows up as a
    // failed comparison below.
    const Json position = SaveFile()["SavPlayer"]["SavTransformSave"]["SavPosition"];
    // Where the shop's exit door leads in the world, not where the player stands in the shop.
    EXPECT_EQ(position, Json::parse("[-18.0, 0.0, -15.0]"));
}

}  // namespace
