/*
 * Gives the shop tests a running game on a data folder of their own. The constructor starts it,
 * Frames and Seconds drive it forward, and the lookups reach into its scenes, assets and controls.
 * Calling Start again builds a new game on the same folder, so saved data is read back while
 * references into the old game become invalid.
 */
#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "platform/Platform.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace shop_test {

// The shipped game on a data folder that outlives each start, so a second start is a restart.
class ShopGameTest : public ::testing::Test {
protected:
    ShopGameTest() { Start(); }

    // Starts (or restarts) the consented game and waits for the world.
    void Start() {
        // The old game goes first, so two never share the folder or the single GameManager and
        // Player instances.
        _game.reset();
        std::filesystem::create_directories(_folder.Path());
        _game = std::make_unique<testing_support::Harness>(
            testing_support::WithGame({.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder.Path()}));
        (void)_game->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
        // The consent has to be stored before this scene loads, so that the game finds it when it
        // begins.
        _game->Rt().Scenes().LoadScene("start", engine::LoadMode::Single);
        Seconds(2);
    }
    void Frames(int count) { _game->Frames(count); }
    // Sixty frames make a second. Adding a half before the cut rounds to the nearest frame, so 1.4
    // s is 84 frames even if the product falls just short.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    platform::Platform& Services() { return _game->Services(); }
    engine::GameObject* Find(const std::string& path) { return _game->Rt().Scenes().FindObject(path); }
    template <class T>
    T& Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    template <class T>
    T& Asset(const std::string& path) {
        // The path must name an asset that loads as T, since the result is dereferenced.
        return *_game->Rt().Service<engine::AssetDatabase>()->Load<T>(path).ValueOr(nullptr);
    }
    // Clicks a control as a tap would; false when it is refused.
    bool Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        std::string refusal;
        return object && _game->Rt().Service<engine::ui::UiService>()->Click(*object, refusal);
    }
    void EnterShop() {
        Hub().LoadShopScene({0, 0, -6.6f}, true);
        Seconds(2);
        ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    }
    void SetCoins(int coins) { ThePlayer().SetSavPrimaryCurrency(coins); }

    // Declared before the game and therefore destroyed after it, so the folder still exists while
    // the game shuts down.
    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _game;
};

}  // namespace shop_test
