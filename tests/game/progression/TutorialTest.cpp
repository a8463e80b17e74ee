/*
 * Plays the tutorial from the shop visit to the first meal, then looks closer at the change of
 * mission texts and at a restart halfway. Steps advance through real scene changes, the player's
 * position and the manager's hooks, and after each one the tests compare step number, mission
 * title and navigation arrow. Steps run from 0 to 5: visit the shop, collect the vendor's kit, go
 * home, place the pet, place the bowl, feed. Scenes are replaced on the way, so objects are looked
 * up again instead of being kept.
 */
#include "tests/game/progression/ProgressionTest.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LocalizeText.h"
#include "game/core/ShopSceneManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/ui/ShopTutorialRewardMenu.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/TutorialPopup.h"
#include "game/world/PlayerHouse.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

#include <algorithm>
#include <sstream>

namespace {

using Step = game::TutorialManager::TutorialActions;
using progression_test::ProgressionTest;

class TutorialTest : public ProgressionTest {
protected:
    engine::GameObject* Find(const std::string& path) { return Rt().Scenes().FindObject(path); }
    int StepNumber() { return Tutorial().CurrentTutorialStep(); }
    // An empty title also stands for the pause between two missions, when no popup is current.
    std::string Mission() {
        game::TutorialPopup* popup = Panel().CurrentTutorialPopup();
        return popup ? popup->MissionTitle() : "";
    }
    game::TutorialPanel& Panel() { return *Find("TutorialPanel")->GetComponent<game::TutorialPanel>(); }
    const std::string& ArrowTarget() { return ThePlayer().PlayerNavigation()->TargetNavigationPlace().Title; }
    bool ArrowShown() { return ThePlayer().PlayerNavigation()->IsShowing(); }
    // How many of an item the inventory holds, summed over its stacks.
    int Held(const std::string& item) {
        const std::string guid = Asset<game::ItemData>("defs/items/" + item + ".json").ItemGuid();
        int count = 0;
        game::InventoryController& inventory = *Hub().InventoryController();
        for (const auto& records : {inventory.SavHotbarItems(), inventory.SavBackpackItems()}) {
            for (const game::ItemDataSave& record : records) {
                // A record with an amount of 0 still stands for one item, so it counts as 1; a
                // stack of 5 counts as 5.
                if (record.ItemGuid == guid) count += std::max(record.CurrentAmount, 1);
            }
        }
        return count;
    }
    int StepEvents() {
        std::istringstream lines(platform::test::ReadText(Folder().Path() / "analytics.jsonl"));
        int count = 0;
        // Each matching line adds 1. The file is read afresh on each call, so callers compare two
        // readings instead of relying on a fixed total.
        for (std::string line; std::getline(lines, line);) count += line.find("TUTORIAL_STEP_COMPLETED") != std::string::npos;
        return count;
    }
    void EnterShop() {
        Hub().LoadShopScene({0, 0, -6}, true);
        // Two seconds of frames let the scene change finish before the shop's manager is expected.
        Seconds(2);
        ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    }
    void BackToTheWorld() {
        Hub().CloseShopScene({-18, 0, -15});
        Seconds(2);
        ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    }
    void PlaceAt(engine::Vector3 position) {
        // The character controller is off while the position is written and on again before the
        // frame, so that frame sees the player at the new place.
        ThePlayer().EnableCharacterController(false);
        ThePlayer().GetTransform().SetPosition(position);
        ThePlayer().EnableCharacterController(true);
        Frames(1);
    }
    // A food bowl standing in the world, as placing one from the hot bar leaves it.
    game::Item& PlaceBowl() {
        const game::ItemData& bowl = Asset<game::ItemData>("defs/items/dog_food_bowl.json");
        engine::GameObject* made = engine::Instantiate(*bowl.ItemPrefab(), {1, 0, 12}, engine::Quaternion::Identity());
        game::Item& item = *made->GetComponent<game::Item>();
        // Registering the bowl is what lets the tutorial find it later. The placement hook is not
        // called, so the tutorial is not told of the bowl at this point.
        Hub().ItemController()->AddPetFurniture(item);
        return item;
    }
};

TEST_F(TutorialTest, TheSixStepsFromTheShopVisitToTheFirstMeal) {
    Adopt(0, progression_test::LABRADOR);
    EXPECT_EQ(StepNumber(), 0);
    EXPECT_EQ(Mission(), "Mission_VisitShop");
    EXPECT_EQ(ArrowTarget(), "Shop");
    // Tried at step 0 on purpose: the kit belongs to step 1, so the call must neither give items
    // nor advance the step.
    Tutorial().CollectReward();
    EXPECT_EQ(Held("tennis_ball"), 0) << "no kit before the vendor's step";

    EnterShop();
    EXPECT_EQ(StepNumber(), 1);
    EXPECT_TRUE(Tutorial().IsVendorRewardAction());
    EXPECT_EQ(ArrowTarget(), "Vendor");
    // Step and arrow change on arrival, but the mission text follows after a pause, so time has to
    // pass before it is read.
    Seconds(1.5f);
    EXPECT_EQ(Mission(), "Mission_VendorReward");

    game::ShopTutorialRewardMenu& menu = *game::ShopTutorialRewardMenu::Current();
    menu.Show();
    menu.CollectReward();
    EXPECT_EQ(StepNumber(), 2);
    EXPECT_EQ(ArrowTarget(), "Exit");
    EXPECT_EQ(Held("dog_food_bowl"), 1);
    EXPECT_EQ(Held("dog_food_bag"), 5) << "a quantity above 1 is the item's amount";
    EXPECT_EQ(Held("tennis_ball"), 1);
    // Read straight after the collect, with no frame between, so the save must already be on disk.
    const nlohmann::json saved = nlohmann::json::parse(platform::test::ReadText(Folder().Path() / "save.json"));
    EXPECT_EQ(saved["SavPlayer"]["SavTutorialStep"], 2) << "the collect saves the step with the kit";
    // The menu and the manager are both tried again, since either path could hand out the kit a
    // second time.
    menu.CollectReward();
    Tutorial().CollectReward();
    EXPECT_EQ(Held("dog_food_bag"), 5) << "the kit comes once";
    EXPECT_EQ(Held("tennis_ball"), 1);
    EXPECT_EQ(StepNumber(), 2);

    BackToTheWorld();
    // Outside the property first, so that the following move to the house is a real arrival and
    // takes the step from 2 to 3.
    PlaceAt({-18, 0, -15});
    ASSERT_FALSE(ThePlayer().IsInsideProperty());
    EXPECT_EQ(ArrowTarget(), "Home");
    EXPECT_TRUE(ArrowShown());
    PlaceAt(Hub().WorldSceneManager()->PlayerHouse()->GetTransform().Position());
    ASSERT_TRUE(ThePlayer().IsInsideProperty());
    EXPECT_EQ(StepNumber(), 3);
    EXPECT_FALSE(ArrowShown()) << "home: the arrow goes";

    Tutorial().OnFoodBowlPlaced();
    EXPECT_EQ(StepNumber(), 3) << "a bowl is not this step's business";
    // The bowl came down before the tutorial asked for it: placing the pet moves past that step.
    const game::Item& bowl = PlaceBowl();
    // The step goes from 3 straight to 5, because the tutorial finds a bowl already standing. The
    // hint then names the food bag and its arrow stands at that bowl.
    Tutorial().OnPetSpawned();
    EXPECT_EQ(StepNumber(), 5);
    EXPECT_EQ(Tutorial().HintItemData(), &Asset<game::ItemData>("defs/items/dog_food_bag.json"));
    engine::GameObject* arrow = Find("Tutorial/HintArrow");
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), bowl.GetTransform().Position());
    // The world came back since: its pet is a new one, spawned from its record.
    game::Pet& pet = *Registry().PetAt(0);
    EXPECT_FALSE(pet.IsBehaviorStarted()) << "pets wait for the end of the tutorial";

    // Counted before completion: the repeated call and the late feeding may add no further event,
    // so the total rises by exactly 1.
    const int events = StepEvents();
    Tutorial().CompleteTutorial();
    Tutorial().CompleteTutorial();
    Tutorial().OnPetFeed();
    Frames(2);
    EXPECT_TRUE(Tutorial().IsCompleted());
    EXPECT_EQ(StepEvents(), events + 1) << "completion runs once";
    EXPECT_FALSE(Tutorial().Owner().ActiveSelf());
    EXPECT_EQ(Tutorial().HintItemData(), nullptr);
    EXPECT_TRUE(pet.IsBehaviorStarted());
    EXPECT_TRUE(Quests().DailyQuests()[0].IsCompleted) << "the complete-tutorial quest";
    const nlohmann::json after = nlohmann::json::parse(platform::test::ReadText(Folder().Path() / "save.json"));
    EXPECT_EQ(after["SavPlayer"]["SavTutorialCompleted"], true);

    // The completed flag was saved with the player, so the next start keeps the tutorial object
    // inactive and shows no mission.
    Restart();
    EXPECT_TRUE(Tutorial().IsCompleted());
    EXPECT_FALSE(Tutorial().Owner().ActiveSelf()) << "completed is final";
    EXPECT_EQ(Mission(), "");
}

// Drives the panel directly, so the texts change without the tutorial's own step moving. A single
// change hides the old mission, waits, and then shows the new one.
TEST_F(TutorialTest, TwoStepChangesWithinTheirPauseShowOnlyTheSecondMissionAtOnce) {
    EXPECT_EQ(Mission(), "Mission_VisitShop");
    Panel().UpdateMissionTextStatus(1);
    Seconds(0.5f);
    EXPECT_EQ(Mission(), "") << "the old mission fades first";
    // This arrives half a second into the pause. The pending mission 1 is dropped and mission 2
    // appears within one frame instead of starting another wait.
    Panel().UpdateMissionTextStatus(2);
    Frames(1);
    EXPECT_EQ(Mission(), "Mission_BackHome");
    Panel().UpdateMissionTextStatus(3);
    // The two readings bracket the pause: still empty after 0.9 seconds, shown after 1.1.
    Seconds(0.9f);
    EXPECT_EQ(Mission(), "");
    Seconds(0.2f);
    EXPECT_EQ(Mission(), "Mission_SpawnPet");
    // The last mission has to disappear and the completion popup take its place.
    Panel().ShowTutorialCompleted();
    Seconds(1.5f);
    EXPECT_EQ(Mission(), "");
    EXPECT_TRUE(Find("TutorialPanel/CompletedPopup")->ActiveSelf());
}

TEST_F(TutorialTest, ARestartAtTheBowlStepShowsItsMissionAndHint) {
    ThePlayer().SetCurrentTutorialStep(static_cast<int>(Step::PLACE_BOWL));
    // The step is set in memory only, so it must be saved before the restart or the new game would
    // begin at step 0.
    Hub().LoadingManager()->SavePlayer();
    Restart();
    EXPECT_EQ(StepNumber(), 4);
    EXPECT_EQ(Mission(), "Mission_PlaceBowl");
    EXPECT_EQ(Tutorial().HintItemData(), &Asset<game::ItemData>("defs/items/dog_food_bowl.json"));
    EXPECT_FALSE(Tutorial().IsVendorRewardAction());

    // Entering the shop takes the tutorial from step 0 to 1, but at step 4 it must leave the step
    // alone.
    EnterShop();
    EXPECT_EQ(ArrowTarget(), "Exit") << "past the reward the shop points at its exit";
    EXPECT_EQ(StepNumber(), 4);
}

}  // namespace
