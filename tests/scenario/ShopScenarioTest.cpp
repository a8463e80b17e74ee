/*
 * Walks one long shopping trip through the game as a player would make it, then starts the game
 * again to see that everything was kept. Movement goes through the input axes: the walking and
 * looking helpers set an axis, run one frame, measure again and let go at the end. Menus are
 * driven by script lines, which Steps runs on the game that is already open. The helpers look up
 * the game's singletons afresh on each call, because every Run replaces the game they belong to. A
 * second test covers a purchase that fails.
 */
#include "app/Application.h"
#include "app/Script.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace {

using engine::Vector3;

// The points lie on the ground at y 0. This one is 1.8 units from the entrance along z, so the
// player has to walk in rather than be placed inside.
const Vector3 WORLD_ARRIVAL{-18, 0, -15};  // before the shop's entrance
const Vector3 SHOP_ENTRANCE{-18, 0, -16.8f};
const Vector3 BEFORE_THE_BOWL{-3.5f, 0, -4};
const Vector3 SHOP_EXIT{0, 0, -7.6f};
const Vector3 IN_THE_HOUSE{0, 0, 8};
// Enough for both purchases: 2000 - 150 - 1000 leaves 850.
const int PURSE = 2000;
const char* LABRADOR_GUID = "f559123d-ff01-431e-bdeb-b2f9b3486a45";
const char* BOWL_GUID = "d7114d56-8536-4662-8a0f-6117475a2dbe";

// The shipped game played with the joystick, the look pad, taps and button presses.
class ShopScenario : public testing_support::ShippedGameScenario {
protected:
    // Counts at 60 frames a second and cuts off any fraction of a frame: 0.5 gives 30 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    engine::InputState& Input() { return _app->Runtime().Service<engine::InputService>()->State(); }
    // Which scene manager exists tells where the player is, so these two also serve as the signal
    // that a door has led to the other scene.
    bool InWorld() { return Hub().WorldSceneManager() != nullptr; }
    bool InShop() { return Hub().ShopSceneManager() != nullptr; }
    Vector3 PlayerPosition() { return ThePlayer().GetTransform().Position(); }

    // Lines of the game's own script language, run on the open run with the frames they ask for.
    void Steps(const std::vector<std::string>& lines) {
        app::ScriptSteps steps;
        app::Application::RegisterSteps(steps);
        std::stringstream text;
        for (const std::string& line : lines) text << line << "\n";
        std::string error;
        // All lines are parsed before the first one runs, so a misspelt step fails the test
        // without leaving the game halfway through the list.
        std::optional<app::Script> script = app::Script::Parse(text, "steps", steps, error);
        ASSERT_TRUE(script) << error;
        while (!script->Done()) {
            const app::StepOutcome outcome = script->RunNext(*_app);
            ASSERT_TRUE(outcome.error.empty()) << outcome.error;
            for (int frame = 0; frame < outcome.frames; ++frame) {
                // A step may need something done ahead of every frame it asks for, so the frames
                // are run one by one instead of in a single call.
                if (outcome.beforeEachFrame) outcome.beforeEachFrame(*_app);
                Frames(1);
            }
        }
    }
    // Steers with the joystick towards the point until done() holds; false on time out.
    bool WalkTowards(Vector3 target, const std::function<bool()>& done) {
        // The limit is 480 frames, or eight seconds of play. The condition is tested before each
        // steering step, so a player who is already there doesn't move off.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            if (done()) return Stop(true);
            Vector3 way = target - PlayerPosition();
            way.y = 0;
            // The stick is relative to the player, so the world direction is turned into the
            // player's own axes. A target straight ahead becomes (0, 0, 1): full vertical, no
            // horizontal. It is worked out anew each frame, which corrects any drift. Height is
            // dropped first, so it takes nothing from the stick's throw.
            const Vector3 local = ThePlayer().GetTransform().InverseTransformDirection(way.Normalized());
            Input().SetAxis(engine::InputState::HORIZONTAL, local.x);
            Input().SetAxis(engine::InputState::VERTICAL, local.z);
            Frames(1);
        }
        return Stop(false);
    }
    bool Stop(bool reached) {
        // An axis keeps its value until it is set again, so both are zeroed and one frame is run
        // for the game to see the stick at rest. The flag is passed through to let callers stop
        // and return in one statement.
        Input().SetAxis(engine::InputState::HORIZONTAL, 0);
        Input().SetAxis(engine::InputState::VERTICAL, 0);
        Frames(1);
        return reached;
    }
    bool Near(Vector3 target) {
        Vector3 way = target - PlayerPosition();
        // Only the distance on the ground counts; a difference in height between the player and
        // the point doesn't matter.
        way.y = 0;
        return way.Magnitude() < 0.3f;
    }
    // Turns the view with the look pad until the object stands in the middle of the screen.
    bool LookAt(const std::string& path) {
        // The object must exist, as the result isn't checked, and its position is read once, so it
        // should be one that stands still.
        const Vector3 target = _app->Runtime().Scenes().FindObject(path)->GetTransform().Position();
        for (int frame = 0; frame < 10 * 60; ++frame) {
            const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(target);
            // 960 is taken as the middle of the screen, so the turning stops with the object
            // between 840 and 1080. A z of zero or less means it is behind the camera, where x
            // says nothing useful.
            if (screen.z > 0 && std::abs(screen.x - 960) < 120) break;
            // Turns right only for an object in front and right of the middle, such as x 1300. One
            // behind the camera always turns the view left, so the direction can't flip back and
            // forth before it comes into sight.
            Input().SetAxis("Mouse X", screen.z > 0 && screen.x > 960 ? 0.3f : -0.3f);
            Frames(1);
        }
        Input().SetAxis("Mouse X", 0);
        Frames(1);
        const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(target);
        // The final band is 200 wide on each side instead of 120, which leaves room for the view
        // to move a little in the frame after the pad is released.
        return screen.z > 0 && std::abs(screen.x - 960) < 200;
    }
    int HeldBowls() {
        int bowls = 0;
        // Each comparison adds 0 or 1, so this counts stacks of bowls, not the amount within a
        // stack.
        for (const auto& stack : Hub().InventoryController()->HotBarItems()) bowls += stack.ItemData->ItemGuid() == BOWL_GUID;
        for (const auto& stack : Hub().InventoryController()->BackpackItems()) bowls += stack.ItemData->ItemGuid() == BOWL_GUID;
        return bowls;
    }
};

TEST_F(ShopScenario, BuyABowlADogAndDiamondsThenPlaceTheDogAtHomeAndFindEverythingAfterARestart) {
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2"});
    ASSERT_TRUE(InWorld());
    ThePlayer().SetSavPrimaryCurrency(PURSE);  // what a player saved up before

    // Into the shop through its door, over to the bowl's stand; a tap on it opens its detail.
    ThePlayer().EnableCharacterController(false);
    // The character controller is off while the position is set and on again before any frame
    // runs, since the walk that follows needs it.
    ThePlayer().GetTransform().SetPosition(WORLD_ARRIVAL);
    ThePlayer().EnableCharacterController(true);
    Frames(2);
    // The walk ends when the shop's scene manager appears, not at a distance: the door takes the
    // player away before the point need be reached.
    ASSERT_TRUE(WalkTowards(SHOP_ENTRANCE, [this] { return InShop(); }));
    Seconds(2);
    ASSERT_TRUE(WalkTowards(BEFORE_THE_BOWL, [this] { return Near(BEFORE_THE_BOWL); }));
    ASSERT_TRUE(LookAt("ArticleDogFoodBowl"));
    Steps({"tap-object ArticleDogFoodBowl", "frames 3"});
    ASSERT_TRUE(_app->Runtime().Scenes().FindObject("ShopScreens/ShopCanvas/VendorItemMenu")->ActiveSelf());
    const int bowlPrice = 150;
    const int dogPrice = 1000;
    // The bowl's detail is already open from the tap, so the first press buys the bowl. The pauses
    // after each close give the menus time to go before the next press.
    Steps({"press ShopScreens/ShopCanvas/VendorItemMenu/BuyCoinsButton", "frames 2",
           "press ShopScreens/ShopCanvas/VendorItemMenu/CloseButton", "seconds 0.5",
           // The catalogue stayed behind the detail: the dog from its pets tab.
           "press ShopScreens/ShopCanvas/VendorMenu/Tabs/TabPets", "frames 2",
           "press ShopScreens/ShopCanvas/VendorMenu/Items/Tiles/VendorItem", "frames 3",
           "press ShopScreens/ShopCanvas/VendorItemMenu/BuyCoinsButton", "frames 2",
           "press ShopScreens/ShopCanvas/VendorItemMenu/CloseButton", "seconds 0.5",
           "press ShopScreens/ShopCanvas/VendorMenu/CloseButton", "seconds 0.5"});
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), PURSE - bowlPrice - dogPrice);
    // The dog is carried as an item at first; it becomes a living pet only once it is put into a
    // slot at home.
    ASSERT_EQ(Hub().InventoryController()->PetItems().size(), 1u);

    // Diamonds from the store.
    Steps({"press HUD/GameplayPanel/StoreButton", "seconds 0.5", "press IAPMenu/Panel/Packs/Pack400/BuyButton", "frames 3",
           "press IAPMenu/Panel/CloseButton", "seconds 0.5"});
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 400);

    // Out through the exit (a step away first), home, and the dog into a slot of the room.
    ASSERT_TRUE(WalkTowards(SHOP_EXIT + Vector3{0, 0, 3.5f}, [this] { return Near(SHOP_EXIT + Vector3{0, 0, 3.5f}); }));
    ASSERT_TRUE(WalkTowards(SHOP_EXIT, [this] { return InWorld(); }));
    Seconds(2);
    ThePlayer().EnableCharacterController(false);
    ThePlayer().GetTransform().SetPosition(IN_THE_HOUSE);
    ThePlayer().EnableCharacterController(true);
    Frames(2);
    // The room's button shows from the tutorial's pet step on; this player is past the tutorial.
    Steps({"complete-tutorial"});
    // The buttons are refreshed by hand after the tutorial is completed, so that the pet
    // collection button is there to be pressed.
    game::UIController::Instance()->GameplayPanel()->UpdateButtons();
    Steps({"press HUD/GameplayPanel/PetCollectionButton", "seconds 2",
           // A new player's first slot is free; buying it opens the carried pets.
           "press PetCollectionCanvas/Scroller/Pages/PetPage/AddSlot/BuyCoins", "frames 2",
           "press PetCollectionCanvas/PetSelectionPopup/Rows/PetSelectionItem", "frames 2",
           "press PetCollectionCanvas/CloseButton", "seconds 2"});
    ASSERT_TRUE(InWorld());
    game::PetController& pets = *Hub().PetController();
    ASSERT_EQ(pets.SlotCount(), 1);
    ASSERT_NE(pets.PetAt(0), nullptr) << "the dog lives in the world";
    EXPECT_EQ(pets.PetAt(0)->ItemData()->ItemGuid(), LABRADOR_GUID);
    // Copied into a string of its own, because the pet goes away with this run and the name is
    // compared in the next.
    const std::string name = pets.PetAt(0)->PetName();

    // Starts the game again on the same data. References into the old run, such as `pets`, must
    // not be used from here on.
    Run({"seconds 2"});
    ASSERT_TRUE(InWorld());
    game::PetController& restored = *Hub().PetController();
    ASSERT_NE(restored.PetAt(0), nullptr);
    EXPECT_EQ(restored.PetAt(0)->PetName(), name);
    EXPECT_EQ(HeldBowls(), 1);
    // The dog moved from the inventory to its slot; finding it in both after the restart would
    // mean it had been doubled.
    EXPECT_TRUE(Hub().InventoryController()->PetItems().empty());
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), PURSE - bowlPrice - dogPrice);
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 400);
}

TEST_F(ShopScenario, AScriptedFailedPurchasePaysNoDiamonds) {
    // An answer holds for the purchases that follow it, so it is set before the buy button is
    // pressed. The 100 pack fails and the 2500 pack goes through.
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2", "purchase-answer fail",
         "press HUD/GameplayPanel/StoreButton", "seconds 0.5", "press IAPMenu/Panel/Packs/Pack100/BuyButton", "frames 3",
         "purchase-answer complete", "press IAPMenu/Panel/Packs/Pack2500/BuyButton", "frames 3"});
    EXPECT_EQ(_app->Platform().Store().Purchased(), std::vector<std::string>{"2500_diamonds_pack"});
    // Exactly 2500: had the failed pack paid as well, this would be 2600.
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 2500);
}

}  // namespace
