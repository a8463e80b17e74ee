#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace npc_test {

// The street fixture: a hub, the player, three strays in their container, two residents, a wild
// parrot, a resident's dog and the shelter's door, each far from the others.
// The game's services run on a fresh data folder and a scripted wall clock that keeps pace.
class NpcStreetTest : public ::testing::Test {
protected:
    NpcStreetTest() { Load("npc_street"); }

    void Load(const std::string& scene) {
        Rt().Scenes().LoadScene(scene, engine::LoadMode::Single);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _harness.Frames(1);
            _harness.Clock().Advance(testing_support::FRAME_SECONDS);
        }
    }
    engine::Runtime& Rt() { return _harness.Rt(); }
    platform::ScriptedClock& Clock() { return _harness.Clock(); }

    engine::GameObject& Find(const std::string& path) { return *Rt().Scenes().FindObject(path); }
    template <class T>
    T& Get(const std::string& path) {
        return *Find(path).GetComponent<T>();
    }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    // Puts the player there and lets the triggers see it.
    void PlaceAt(engine::Vector3 position) {
        ThePlayer().GetTransform().SetPosition(position);
        Frames(3);
    }
    // A new item of the definition, taken into the hand.
    game::Item& TakeInHand(const std::string& definition) {
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(definition).ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& item = *object->GetComponent<game::Item>();
        item.AddToInventory();
        ThePlayer().SetHandItem(&item);
        return item;
    }

    template <class T>
    T Var(const std::string& path, const char* name) {
        const T* value = Find(path).GetComponent<engine::BehaviorTree>()->GetVariableValue<T>(name);
        return value ? *value : T{};
    }
    // The object whose transform the variable holds, or null.
    engine::GameObject* TargetOf(const std::string& path, const char* name) {
        const engine::Transform* target = Var<engine::TransformRef>(path, name).Get();
        return target ? &target->Owner() : nullptr;
    }

    platform::test::TempFolder _folder;
    testing_support::Harness _harness{testing_support::WithGame({.dataFolder = _folder.Path()})};
};

}  // namespace npc_test
