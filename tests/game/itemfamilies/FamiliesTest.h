#pragma once

#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/core/WorldSceneManager.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "tests/game/pets/PetsTest.h"

#include <string>

namespace families_test {

inline constexpr const char* PARROT = "templates/pets/parrot.json";

// The shipped game standing in the world, with the shipped items and pets made directly.
class FamiliesTest : public pets_test::PetsTest {
protected:
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    game::ItemController& Items() { return *Hub().ItemController(); }

    const game::ItemData& Def(const std::string& name) {
        auto* itemData =
            Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json").ValueOr(nullptr);
        EXPECT_NE(itemData, nullptr) << name;
        return *itemData;
    }
    // A live item of the shipped kind, under the world's items.
    template <class T = game::Item>
    T& Create(const std::string& name, engine::Vector3 position = {}) {
        engine::GameObject* object = engine::Instantiate(*Def(name).ItemPrefab(), position,
                                                         engine::Quaternion::Identity(), Hub().ItemsContainer());
        T* item = object->GetComponent<T>();
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
    // Made and put down in the world, registered in its table.
    template <class T = game::Item>
    T& Place(const std::string& name, engine::Vector3 position) {
        T& item = Create<T>(name, position);
        item.PlaceDown();
        return item;
    }
    // Made and carried in the inventory.
    template <class T = game::Item>
    T& Buy(const std::string& name) {
        T& item = Create<T>(name);
        item.AddToInventory();
        return item;
    }
    // Carried and in the hand.
    template <class T = game::Item>
    T& Hold(const std::string& name) {
        T& item = Buy<T>(name);
        ThePlayer().SetHandItem(&item);
        return item;
    }
    // An animal of the template standing in the world, not owned through a slot.
    template <class T = game::Pet>
    T& Spawn(const std::string& prefab, engine::Vector3 position) {
        engine::GameObject* object =
            engine::Instantiate(Prefab(prefab), position, engine::Quaternion::Identity(), Hub().PetsContainer());
        T* animal = object->GetComponent<T>();
        EXPECT_NE(animal, nullptr) << prefab;
        return *animal;
    }
    void PutPlayerAt(engine::Vector3 position) {
        ThePlayer().GetTransform().SetPosition(position);
        Frames(1);
    }
    // Gone once the frame's destroys ran.
    static bool IsGone(const engine::Ref<game::Item>& item) { return item.Get() == nullptr; }
};

}  // namespace families_test
