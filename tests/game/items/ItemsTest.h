#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/events/GameEvent.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace items_test {

inline constexpr const char* BOWL = "defs/items_test/bowl.json";
inline constexpr const char* POOP = "defs/items_test/poop.json";
inline constexpr const char* BALL = "defs/items_test/ball.json";
inline constexpr const char* CAN = "defs/items_test/can.json";

// A headless runtime with the platform on a fresh data folder, on the test content, with a hub
// that holds the inventory, the world-item registry and the save orchestration.
class ItemsTest : public ::testing::Test {
protected:
    ItemsTest() { Boot(); }
    ~ItemsTest() override { ShutDown(); }

    // Ends this run and starts another on the same data folder, as a player's next start.
    void Restart() {
        ShutDown();
        Boot();
    }
    void Frames(int count) { _harness->Frames(count); }
    // Replaces the loaded scenes (the hub stays) and lets the load complete.
    void Load(const std::string& scene) {
        Rt().Scenes().LoadScene(scene, engine::LoadMode::Single);
        Frames(2);
    }

    engine::Runtime& Rt() { return _harness->Rt(); }
    platform::Platform& Services() { return _harness->Services(); }
    const platform::test::TempFolder& Folder() const { return _folder; }
    game::InventoryController& Inventory() { return *game::GameManager::Instance()->InventoryController(); }
    game::ItemController& Registry() { return *game::GameManager::Instance()->ItemController(); }
    game::LoadingManager& Saves() { return *game::GameManager::Instance()->LoadingManager(); }

    game::ItemData& Def(const std::string& path) {
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(path).ValueOr(nullptr);
        EXPECT_NE(itemData, nullptr) << path;
        return *itemData;
    }
    // A new live item of the definition, at a world position (at the root of the active scene).
    game::Item& Create(const std::string& path, engine::Vector3 position = {}) {
        engine::GameObject* object =
            engine::Instantiate(*Def(path).ItemPrefab(), position, engine::Quaternion::Identity());
        return *object->GetComponent<game::Item>();
    }
    // A new item placed in the world: it registers itself.
    game::Item& Place(const std::string& path, engine::Vector3 position) {
        game::Item& item = Create(path, position);
        item.PlaceDown();
        return item;
    }
    // Counts the raises of a channel for the test's life.
    int& CountRaises(const std::string& channelPath) {
        auto* channel = Rt().Service<engine::AssetDatabase>()->Load<game::GameEvent>(channelPath).ValueOr(nullptr);
        engine::GameObject& object = Rt().CreateObject("Listener " + channelPath);
        Rt().Scenes().MarkPersistent(object);
        object.SetActive(false);
        auto& listener = object.AddComponent<game::GameEventListener>();
        listener.Event = channel;
        auto counter = std::make_shared<int>(0);
        listener.Response.AddListener([counter] { ++*counter; });
        object.SetActive(true);
        _counters.push_back(counter);
        return *counter;
    }

private:
    void Boot() {
        // An empty remote configuration: the hub's fetch at start succeeds and changes nothing.
        platform::test::WriteText(_folder / platform::RemoteConfig::FILE_NAME, "{}");
        _harness = std::make_unique<testing_support::Harness>(testing_support::WithGame({.dataFolder = _folder.Path()}));
        Load("items_hub");
    }
    void ShutDown() {
        _counters.clear();
        _harness.reset();
    }

    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _harness;
    std::vector<std::shared_ptr<int>> _counters;
};

}  // namespace items_test
