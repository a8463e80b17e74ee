/*
 * Works in three runs over one data folder. The first sets up the items and opens each menu and
 * panel from code, only to measure where its controls lie on the screen, then saves. The second
 * loads that save and replays the measured points as taps and a drag, and the third performs no
 * input and checks what was kept. The points are valid only while the first two runs share the
 * same screen size, layout and player view.
 */
#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/ItemActionButton.h"
#include "game/ui/ItemMenu.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Formats a point as the two space-separated numbers that the tap and drag steps take: {512.5, 80}
// becomes "512.5 80.0".
std::string Point(Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", p.x, p.y);
    return text;
}

// The shipped game played through its HUD by touch alone: an item tapped and taken into the
// hand from its radial menu, a stack dragged from the backpack onto the hot bar, the language
// switched to German and back, the game quit through the back key's confirmation, and a
// restart that finds everything as it was left.
class HudScenario : public testing_support::ShippedGameScenario {
protected:
    // These accessors look everything up on each call, because every Run replaces the application
    // and a pointer kept from the one before would dangle.
    engine::Runtime& Rt() { return _app->Runtime(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }
    engine::GameObject* Find(const std::string& path) { return Rt().Scenes().FindObject(path); }

    // The layout is brought up to date first, so a panel that has just opened or moved is measured
    // where it now stands. A rectangle at 100, 40 with size 60 by 20 gives 130, 50.
    Vector2 CentreOf(const engine::GameObject& object) {
        Ui().LayoutNow();
        const engine::RectF r = object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A missing path is recorded as a failure and gives a zero point, so the test goes on to
    // report more instead of dereferencing null.
    Vector2 CentreOf(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? CentreOf(*object) : Vector2{};
    }
    // The name is that of a definition file without its extension and has to exist, as the loaded
    // definition is dereferenced at once.
    game::Item& Create(const std::string& name) {
        auto* itemData =
            Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json").ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        return *object->GetComponent<game::Item>();
    }
    // Lists one title per stack, in slot order and without amounts. The non-localized title keeps
    // the comparison independent of the language the test switches.
    std::vector<std::string> Kinds(const game::InventoryController::Stacks& stacks) {
        std::vector<std::string> kinds;
        for (const game::InventoryItemData& stack : stacks) kinds.push_back(stack.ItemData->TitleNonLocalized());
        return kinds;
    }

    // Where the fingers will land, found on the first run with the same layout the next run gets.
    struct Spots {
        Vector2 bowl, putAway, backpackStack, secondSlot, german, english;
    };

    // A bed in the hot bar, a leash in the backpack and a bowl on the path in front of the player.
    Spots Prepare() {
        Create("dog_bed").AddToInventory();
        game::Item& leash = Create("leash");
        // The leash enters the backpack as a save record, not as a live item. The record has to be
        // taken before DestroyImmediate, after which the reference is dead.
        const game::ItemDataSave record = leash.ToItemDataSave();
        Rt().DestroyImmediate(leash.Owner());
        Inventory().SetSavBackpackItems({record});

        // Four metres ahead on the ground: within reach, and seen just above the hot bar.
        game::Item& bowl = Create("dog_food_bowl");
        // Only x and z of the view direction are used, so the bowl lands at the player's own
        // height however the camera is tilted.
        const engine::Vector3 ahead = ThePlayer().Camera()->GetTransform().Forward();
        bowl.GetTransform().SetParent(Hub().FurnitureContainer());
        bowl.GetTransform().SetPosition(ThePlayer().GetTransform().Position() + engine::Vector3{ahead.x, 0, ahead.z} * 4.0f);
        bowl.Owner().SetActive(true);
        bowl.PlaceDown();
        Frames(2);

        Spots spots;
        game::UIController& hud = *game::UIController::Instance();
        // Opened from code, since no tap point is known yet. The frames let the menu finish
        // opening, so its buttons are measured at rest.
        hud.ShowItemMenu(&bowl, true);
        Frames(60);
        const game::ActionMenuContainer* menu = Find("HUD/ItemMenu")->GetComponent<game::ItemMenu>()->CurrentMenu();
        // Index 1 is the put-away action in the bowl's menu; if the order of the actions changes,
        // this index has to follow.
        spots.putAway = CentreOf(dynamic_cast<game::ItemActionButton*>(menu->ActionButtons().at(1))->Owner());
        hud.ShowItemMenu(&bowl, false);
        Frames(60);

        // This call toggles, so it needs its counterpart below to leave the backpack closed. The
        // hot bar slot is measured while the backpack is open, as it will be during the drag.
        hud.ShowHideBackpack();
        Frames(30);
        // The leash is the only stack in the backpack, so the first child of the grid is its cell.
        spots.backpackStack = CentreOf(Find("HUD/Backpack/Grid")->GetTransform().GetChild(0)->Owner());
        spots.secondSlot = CentreOf("HUD/HotBar/Slots/Slot2");
        hud.ShowHideBackpack();
        Frames(30);

        hud.ShowSettingsPanel(true);
        Frames(30);
        std::string refusal;
        // The rows are measured with the list open, English first and German second; the second
        // click closes the list again. On failure, refusal carries the reason into the message.
        EXPECT_TRUE(Ui().Click(*Find("HUD/SettingsPanel/LanguageDropdown"), refusal)) << refusal;
        const engine::Transform& rows = Find("HUD/SettingsPanel/LanguageDropdown/List/Rows")->GetTransform();
        spots.english = CentreOf(rows.GetChild(0)->Owner());
        spots.german = CentreOf(rows.GetChild(1)->Owner());
        EXPECT_TRUE(Ui().Click(*Find("HUD/SettingsPanel/LanguageDropdown"), refusal)) << refusal;
        hud.ShowSettingsPanel(false);
        Frames(30);
        // The middle of the bowl, where its collider is.
        const engine::Vector3 middle = bowl.GetTransform().Position() + engine::Vector3{0, 0.06f, 0};
        // Taken once the panels are closed again. The point fits the next run only if the save
        // brings player and camera back to this pose.
        const engine::Vector3 onScreen = ThePlayer().Camera()->WorldToScreenPoint(middle);
        spots.bowl = {onScreen.x, onScreen.y};
        // Saving comes last, so the next run starts with the bed, the leash and the placed bowl.
        Hub().SaveBeforeQuit();
        return spots;
    }
};

TEST_F(HudScenario, ScreenshotsOfAPlayThroughTheHudByTouchAloneKeepEverythingAcrossARestart) {
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2", "complete-tutorial"});
    const Spots at = Prepare();
    // These stop the test at once, since the measured points mean nothing if the items lie
    // elsewhere.
    ASSERT_EQ(Kinds(Inventory().HotBarItems()), (std::vector<std::string>{"DogBed"}));
    ASSERT_EQ(Kinds(Inventory().BackpackItems()), (std::vector<std::string>{"Leash"}));

    // The pictures stay with the test's data unless BW_SHOT_DIR names a folder to keep them in.
    const char* keep = std::getenv("BW_SHOT_DIR");
    // Both branches end in a separator, so file names can be appended directly: /tmp/shots gives
    // /tmp/shots/hud.png. Joining a path with an empty name adds the separator in the other case.
    const std::string shots = keep ? std::string(keep) + "/" : (_folder.Path() / "").string();
    // The order matters: putting the bowl away first makes the hot bar bed, bowl. The leash is
    // then dropped 20 pixels left of the second slot's centre, at 380 for a centre of 400, and
    // goes in ahead of the bowl. The waits let each panel settle before the next touch.
    Run({"seconds 2",  // the fade has opened
         "screenshot " + shots + "hud.png",
         "tap " + Point(at.bowl), "seconds 1",
         "screenshot " + shots + "radial_menu.png",
         "tap " + Point(at.putAway), "seconds 1",
         "press HUD/HotBar/BackpackButton", "seconds 1",
         "screenshot " + shots + "backpack.png",
         "drag " + Point(at.backpackStack) + " " + Point({at.secondSlot.x - 20, at.secondSlot.y}), "seconds 0.5",
         "press HUD/Backpack/CloseButton", "seconds 1",
         "press HUD/GameplayPanel/SettingsButton", "seconds 1",
         "press HUD/SettingsPanel/LanguageDropdown", "tap " + Point(at.german), "seconds 0.5",
         "screenshot " + shots + "settings_german.png",
         "press HUD/SettingsPanel/LanguageDropdown", "tap " + Point(at.english), "seconds 0.5",
         "screenshot " + shots + "settings.png",
         "press HUD/SettingsPanel/CloseButton", "seconds 1",
         "back", "seconds 0.5",
         "screenshot " + shots + "quit.png",
         "press HUD/QuitApplicationPopup/YesButton"});
    EXPECT_TRUE(Rt().Platform().Quit().IsRequested()) << "the confirmation quits";
    // Kept as plain strings, so the list outlives this application and can be compared after the
    // restart.
    const std::vector<std::string> hotBar = Kinds(Inventory().HotBarItems());
    EXPECT_EQ(hotBar, (std::vector<std::string>{"DogBed", "Leash", "DogFoodBowl"}))
        << "the leash dropped on the second slot, the bowl put away from the world";
    EXPECT_TRUE(Inventory().BackpackItems().empty());
    EXPECT_EQ(Rt().Platform().Terms().CurrentLanguage(), "English");

    // No input this time, so whatever is found here came from the save.
    Run({"frames 30"});
    EXPECT_EQ(Kinds(Inventory().HotBarItems()), hotBar);
    EXPECT_TRUE(Inventory().BackpackItems().empty());
    EXPECT_EQ(Rt().Platform().Terms().CurrentLanguage(), "English");
    EXPECT_FALSE(Find("HUD/QuitApplicationPopup")->ActiveSelf());
}

}  // namespace
