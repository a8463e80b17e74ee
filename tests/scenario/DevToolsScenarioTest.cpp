/*
 * Checks the developer panel: that it exists only in a developer start, and that its actions reach
 * the live pets, the loaded scene and the save file. The fixture turns developer mode on, and a
 * test that wants a normal start turns it off before its first Run. Each later Run in a test is a
 * restart on the same data folder. Live state is read through the running game and saved state
 * from save.json on disk, so a test can tell a changed pet from a saved one.
 */
#include "app/Application.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/dev/DebugPanel.h"
#include "game/core/dev/DevTools.h"
#include "game/core/dev/LookCamera.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "platform/Platform.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using platform::test::LogCapture;
using platform::test::ReadText;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
constexpr const char* OPEN_PANEL = "press DevTools/OpenButton";
constexpr const char* PANEL = "DevTools/DebugPanel";
// Long enough for a faded scene change and the first frames after it.
constexpr int SCENE_CHANGE_FRAMES = 120;

class DevToolsScenarioTest : public testing_support::ShippedGameScenario {
protected:
    // Set in the constructor so that it holds before a test body can call Run.
    DevToolsScenarioTest() { _dev = true; }

    std::filesystem::path Data(const char* name) const { return _folder / "data" / name; }
    // Parsed from the file on each call, so it shows what has been written so far and not what the
    // game holds in memory.
    Json SavedPets() const { return Json::parse(ReadText(Data("save.json")))["SavPetController"]["SavPets"]; }

    // The world with a dog and a cat in it, and the panel open.
    void StartWithTwoPets() {
        Run({"frames 5", ACCEPT, "seconds 3", "adopt 0 templates/pets/dog_beagle.json Rex",
             "adopt 1 templates/pets/cat.json Tom", "frames 5", OPEN_PANEL, "frames 2"});
    }
    // Found anew on each call, because a restart replaces the panel.
    game::DebugPanel& Panel() const {
        engine::GameObject* panel = _app->Runtime().Scenes().FindObject(PANEL);
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<game::DebugPanel>();
    }
    // The controller's list has null entries, which are dropped here from a copy. The pointers
    // last only until the world is rebuilt, so ask again after a scene change.
    std::vector<game::Pet*> LivePets() const {
        std::vector<game::Pet*> pets = game::GameManager::Instance()->PetController()->Pets();
        std::erase(pets, nullptr);
        return pets;
    }
    bool IsLoaded(const char* scene) const { return _app->Runtime().Scenes().GetScene(scene) != nullptr; }
};

TEST_F(DevToolsScenarioTest, ANormalStartHasNoDeveloperTools) {
    _dev = false;
    Run({"frames 5", ACCEPT, "seconds 2"});
    EXPECT_EQ(game::DevTools::Instance(), nullptr);
    EXPECT_EQ(_app->Runtime().Scenes().FindObject("DevTools"), nullptr);
    // The game must be gone before the loop starts others on the same data folder.
    _app.reset();

    // The consent is given: the world loads at once.
    for (const char* step : {OPEN_PANEL, "invoke DevTools/DebugPanel DebugPanel ClearSavedData"}) {
        LogCapture log;
        // Starts at a value that is not the expected 2, so an exit code that was never set cannot
        // pass.
        int exit = -1;
        const auto game = testing_support::RunShippedGame(_folder / "data", _folder / "open.txt",
                                                          std::string("seconds 2\n") + step + "\n", exit);
        EXPECT_EQ(exit, 2) << step << ": nothing to open in a normal start";
        EXPECT_TRUE(log.Contains("open.txt:2: ")) << step;
        // The save is still there, so the refused ClearSavedData had no effect.
        EXPECT_TRUE(std::filesystem::exists(Data("save.json"))) << step;
    }
}

TEST_F(DevToolsScenarioTest, ADeveloperStartOpensThePanelOnRequest) {
    // Created before the first run, so the search for the advertiser id below covers the log of
    // both starts.
    LogCapture log;
    Run({"frames 5", ACCEPT, "seconds 2"});
    const game::DevTools* tools = game::DevTools::Instance();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->IsPanelShown());
    Run({"frames 5", OPEN_PANEL, "frames 2"});
    // Asked for again, because the second Run restarted the game and the earlier pointer belongs
    // to the first one.
    ASSERT_TRUE(game::DevTools::Instance()->IsPanelShown());

    // The free look takes over from the player's camera where it stands, and gives it back.
    const engine::Camera* playerCamera = engine::Camera::Main();
    ASSERT_NE(playerCamera, nullptr);
    // Copied by value now, since the main camera is a different one once the free look is on.
    const engine::Vector3 eye = playerCamera->GetTransform().Position();
    game::DevTools::Instance()->ToggleFreeLook();
    Frames(2);
    ASSERT_TRUE(game::DevTools::Instance()->IsFreeLooking());
    const engine::Camera* freeLook = engine::Camera::Main();
    ASSERT_NE(freeLook, nullptr);
    // The LookCamera component on its owner is what tells the free camera from the player's.
    EXPECT_NE(freeLook->Owner().GetComponent<game::LookCamera>(), nullptr);
    EXPECT_EQ(freeLook->GetTransform().Position(), eye);
    game::DevTools::Instance()->ToggleFreeLook();
    Frames(2);
    EXPECT_FALSE(game::DevTools::Instance()->IsFreeLooking());
    EXPECT_EQ(engine::Camera::Main()->Owner().GetComponent<game::LookCamera>(), nullptr);

    // The advertiser id is on the panel and nowhere else.
    const std::string advertiserId = _app->Platform().AdNetwork().AdvertiserId();
    const engine::GameObject* idLine = _app->Runtime().Scenes().FindObject("DevTools/DebugPanel/AdsId");
    ASSERT_NE(idLine, nullptr);
    EXPECT_EQ(idLine->GetComponent<engine::ui::Text>()->GetText(), advertiserId);
    // Ending the game first brings the log lines and files written on the way out into the search.
    _app.reset();
    EXPECT_FALSE(log.Contains(advertiserId));
    for (const auto& file : std::filesystem::recursive_directory_iterator(_folder / "data")) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(ReadText(file.path()).find(advertiserId), std::string::npos) << file.path();
    }
}

TEST_F(DevToolsScenarioTest, FoodAndEnergyReachEveryPetAndTheSave) {
    StartWithTwoPets();
    ASSERT_EQ(LivePets().size(), 2u);
    // Each row pairs a panel setter with the getter and the save key that must both show the
    // result. Values out of range are expected at the nearest limit: 250 becomes 100 and -3
    // becomes 0.
    const struct {
        void (game::DebugPanel::*set)(float);
        float value;
        float expected;
        float (game::PetBase::*get)() const;
        const char* saved;
    } cases[] = {
        {&game::DebugPanel::SetFood, 42.0f, 42.0f, &game::PetBase::Food, "SavFood"},
        {&game::DebugPanel::SetEnergy, 7.5f, 7.5f, &game::PetBase::Energy, "SavEnergy"},
        {&game::DebugPanel::SetFood, 250.0f, 100.0f, &game::PetBase::Food, "SavFood"},  // the needs stay in 0..100
        {&game::DebugPanel::SetEnergy, -3.0f, 0.0f, &game::PetBase::Energy, "SavEnergy"},
    };
    for (const auto& c : cases) {
        (Panel().*c.set)(c.value);
        for (const game::Pet* pet : LivePets()) EXPECT_FLOAT_EQ((pet->*c.get)(), c.expected) << c.saved << " " << c.value;
        // No frame runs between the setter and this read, so the setter has to write the save
        // itself.
        const Json records = SavedPets();
        ASSERT_EQ(records.size(), 2u);
        for (const Json& record : records) EXPECT_FLOAT_EQ(record[c.saved].get<float>(), c.expected) << c.saved;
    }
}

TEST_F(DevToolsScenarioTest, ALoyaltyLevelIsSavedForEveryPetAndTheWorldRebuilt) {
    StartWithTwoPets();
    // The shipped thresholds are 0, 100, 300, 600 and 1000; a level past the last means the top one.
    const struct {
        // Levels count from 1, so level 3 takes the third threshold, 300. Level 0 and negative
        // levels fall back to the first, 0.
        int level;
        float experience;
    } levels[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 100}, {3, 300}, {5, 1000}, {6, 1000}, {40, 1000}};
    for (const auto& l : levels) EXPECT_FLOAT_EQ(Panel().LoyaltyExperience(l.level), l.experience) << l.level;

    Panel().SetLoyaltyLevel(3);
    // Checked before any frame runs: the new experience must be in the save before the world is
    // rebuilt from it.
    for (const Json& record : SavedPets()) EXPECT_FLOAT_EQ(record["SavExperience"].get<float>(), 300.0f);
    Frames(SCENE_CHANGE_FRAMES);
    // Fetched after the scene change, since pointers taken earlier belong to the world that was
    // replaced.
    const std::vector<game::Pet*> rebuilt = LivePets();
    ASSERT_EQ(rebuilt.size(), 2u) << "the world is built again from the save";
    for (const game::Pet* pet : rebuilt) {
        EXPECT_FLOAT_EQ(pet->Experience(), 300.0f);
        EXPECT_GE(pet->Level(), 2) << "grown up from the experience it came back with";
    }

    // Going back down shows that the setter replaces the experience and does not just raise it.
    Panel().SetLoyaltyLevel(0);
    Frames(SCENE_CHANGE_FRAMES);
    for (const game::Pet* pet : LivePets()) EXPECT_FLOAT_EQ(pet->Experience(), 0.0f);
}

TEST_F(DevToolsScenarioTest, TheShopPortalKeepsThePetRecords) {
    StartWithTwoPets();
    Panel().ShopPortal();
    Frames(SCENE_CHANGE_FRAMES);
    ASSERT_TRUE(IsLoaded("shop"));
    // From the shop itself: a full save there has no live pets to rebuild the records from.
    Panel().ShopPortal();
    Frames(SCENE_CHANGE_FRAMES);
    ASSERT_TRUE(IsLoaded("shop"));
    // Both trips must leave the two records in slot order, Rex from slot 0 and Tom from slot 1.
    const Json records = SavedPets();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["SavPetName"], "Rex");
    EXPECT_EQ(records[1]["SavPetName"], "Tom");

    Panel().WorldPortal();
    Frames(SCENE_CHANGE_FRAMES);
    ASSERT_TRUE(IsLoaded("world"));
    // The live pets come back only if the records lasted through both visits to the shop.
    EXPECT_EQ(LivePets().size(), 2u);
}

TEST_F(DevToolsScenarioTest, ClearingTheSavedDataQuitsWithoutSavingAgain) {
    Run({"frames 5", ACCEPT, "seconds 2"});
    ASSERT_TRUE(std::filesystem::exists(Data("save.json")));
    Run({"frames 5", OPEN_PANEL, "invoke DevTools/DebugPanel DebugPanel ClearSavedData", "frames 600"});
    // The script ends with a wait of 600 frames, so a count below 100 shows that the game stopped
    // by itself soon after the data was cleared.
    EXPECT_LT(_app->FramesRun(), 100u) << "the game quits";
    EXPECT_FALSE(std::filesystem::exists(Data("save.json"))) << "the quit does not write the progress back";

    // This script does not press the accept button, so the world can load only if clearing the
    // data left the consent in place.
    Run({"seconds 2"});
    EXPECT_NE(_app->Runtime().Scenes().GetScene("world"), nullptr) << "the consent is kept: a new game starts";
}

}  // namespace
