/*
 * Base fixture for HUD tests: it starts the whole shipped game on a temporary folder, brings it
 * into the world with the tutorial done, and gives tests short ways to the game's singletons and
 * widgets. Game time moves only when a test asks for frames, so each helper that sends touches
 * also runs the frames needed for them to take effect. Positions are measured from the laid-out
 * widgets, so tests name controls by path and not by coordinates.
 */
#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hud_test {

// The shipped game started with consent and the tutorial done, in the world, with the HUD's
// controls reached the way a finger reaches them.
class HudGameTest : public ::testing::Test {
protected:
    HudGameTest() : _harness(testing_support::StartConsentedShippedGame(_folder.Path())) {
        // Addresses the game wants to open are recorded in _openedUrls and reported as opened, so
        // nothing leaves the test.
        Services().Urls().SetHandler([this](const std::string& url) {
            _openedUrls.push_back(url);
            return platform::Status::Ok();
        });
        EXPECT_TRUE(Services().Terms().LoadFolder(testing_support::ShippedContentRoot() + "/terms").IsOk());
        // Two seconds of game time come before the tutorial manager is used, because it is reached
        // through the running game's manager.
        Seconds(2.0f);
        Hub().TutorialManager()->SetIsCompleted(true);
    }

    engine::Runtime& Rt() { return _harness->Rt(); }
    platform::Platform& Services() { return _harness->Services(); }
    void Frames(int count) { _harness->Frames(count); }
    // Time is counted at 60 frames a second. Adding 0.5 before the cast rounds to the nearest
    // frame: 0.35 s is 21 frames, even if the float product comes out slightly under 21.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    game::UIController& Hud() { return *game::UIController::Instance(); }
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }

    engine::GameObject* Find(const std::string& path) { return Rt().Scenes().FindObject(path); }
    // The path must name an object that carries a T: the expectation reports a wrong path but does
    // not end the test.
    template <class T>
    T& Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    // A new item of a shipped kind, lying inactive at the origin.
    game::Item& Create(const std::string& name) {
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json").ValueOr(nullptr);
        EXPECT_NE(itemData, nullptr) << name;
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        return *object->GetComponent<game::Item>();
    }
    // Makes a fresh item on each call, so buying the same kind twice gives two separate items that
    // the inventory can stack.
    game::Item& Buy(const std::string& name) {
        game::Item& item = Create(name);
        item.AddToInventory();
        return item;
    }

    // Where a finger lands on an object's control.
    engine::Vector2 CentreOf(const std::string& path) {
        // Layout runs first, so the rectangle reflects changes made since the last frame.
        Ui().LayoutNow();
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        // An expectation does not stop the test, so a missing object yields the origin here
        // instead of a null access.
        if (!object) return {};
        const engine::RectF r = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Down and up arrive with no frame between them; the two frames afterwards let the UI handle
    // the tap and its consequences.
    void Tap(engine::Vector2 at) {
        Ui().Input().TouchDown(0, at);
        Ui().Input().TouchUp(0, at);
        Frames(2);
    }
    void Press(const std::string& path) { Tap(CentreOf(path)); }
    // A finger put down, moved over a few frames and lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        // The press gets a frame of its own before the finger moves.
        Ui().Input().TouchDown(0, from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            // Six equal steps, a frame apart: a drag of 300 units moves 50 at a time, and the step
            // with i = 6 lands on the target before the finger lifts.
            Ui().Input().TouchMove(0, from + (to - from) * (static_cast<float>(i) / 6.0f));
            Frames(1);
        }
        Ui().Input().TouchUp(0, to);
        Frames(2);
    }

    // Must stay declared before _harness: members are built in this order, and the harness is
    // started from the folder's path. Destruction runs the other way round, so the folder outlives
    // the game using it.
    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _harness;
    std::vector<std::string> _openedUrls;
};

}  // namespace hud_test
