/*
 * Puts a logging serializer in front of each listed save record. The table pairs a type, by which
 * the registry finds its serializer, with the key the log shows. Each SaveSpy takes over its
 * type's entry when built and hands it back when destroyed.
 */
#include "tests/game/core/CoreTest.h"

#include "game/core/LoadingManager.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"

namespace core_test {

RecordSpies::RecordSpies() {
    using game::LoadingManager;
    const std::pair<std::type_index, const char*> records[] = {
        {typeid(game::Player), LoadingManager::SAV_PLAYER},
        {typeid(game::ItemController), LoadingManager::SAV_ITEM_CONTROLLER},
        {typeid(game::InventoryController), LoadingManager::SAV_INVENTORY_CONTROLLER},
        {typeid(game::PetController), LoadingManager::SAV_PET_CONTROLLER},
        {typeid(game::PlayerHouse), LoadingManager::SAV_PLAYER_HOUSE},
        {typeid(game::QuestManager), LoadingManager::SAV_QUEST_MANAGER},
        {typeid(game::NpcController), LoadingManager::SAV_NPC_CONTROLLER},
        {typeid(game::GameManager), LoadingManager::SAV_GAME_MANAGER},
    };
    // A spy registers itself by reference, so it is allocated on its own and stays put while the
    // vector grows.
    for (const auto& [type, key] : records) spies.push_back(std::make_unique<SaveSpy>(type, key));
}

}  // namespace core_test
