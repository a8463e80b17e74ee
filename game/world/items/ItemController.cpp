/*
 * Spawns saved world items, answers searches by kind and turns registries back into records.
 * Spawning does not fill a registry directly: each re-created item registers itself when it is
 * placed. Searches share `Join`, which gathers the items of several definitions into one list.
 */
#include "game/world/items/ItemController.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/SavedItems.h"
#include "platform/Platform.h"

namespace game {
namespace {

// Null without a hub; the items are then re-created with a null parent.
engine::Transform* FurnitureContainer() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->FurnitureContainer() : nullptr;
}

}  // namespace

std::vector<Item*> ItemController::GetPetFurniture(const std::vector<const ItemData*>& itemDataList) const {
    return Join(_petFurniture, itemDataList);
}

std::vector<Item*> ItemController::GetPetItems(const std::vector<const ItemData*>& itemDataList) const {
    return Join(_petItems, itemDataList);
}

std::vector<Item*> ItemController::GetPoops(const std::vector<const ItemData*>& itemDataList) const {
    return Join(_poopItems, itemDataList);
}

// The registry is emptied first, and the loop never writes to it. By default `PlaceSaved` runs
// `PlaceDown`, whose `AddItem` puts the item in its class's table. Records without a definition or
// item are skipped.
void ItemController::SpawnSavedItems(const std::vector<ItemDataSave>& savedItems, ItemRegistry& spawnedItems) {
    spawnedItems.Clear();
    for (const ItemDataSave& record : savedItems) {
        const ItemData* definition = SavedItemDefinition(_itemDataReferenceHolder, record);
        Item* item = definition ? RecreateSavedItem(*definition, record, FurnitureContainer()) : nullptr;
        if (item) item->PlaceSaved();
    }
}

// The argument is ignored: prices are refreshed whether it is true or false.
void ItemController::UpdatePrices(bool) {
    if (!_itemDataReferenceHolder) return;
    const platform::RemoteConfig& config = engine::Runtime::Get().Platform().RemoteConfiguration();
    for (ItemData* itemData : _itemDataReferenceHolder->ItemDataList()) itemData->UpdateValue(config);
}

// Items are dereferenced unchecked, so the registry must not list null.
std::vector<ItemDataSave> ItemController::ToSaves(const ItemRegistry& registry) {
    std::vector<ItemDataSave> saves;
    for (const Item* item : registry.AllItems()) saves.push_back(item->ToItemDataSave());
    return saves;
}

// Results follow the order of the definitions, and null definitions are skipped. Duplicates are
// not merged: asking for A, B, A with two A items and one B gives 2 + 1 + 2 = 5 entries.
std::vector<Item*> ItemController::Join(const ItemRegistry& registry,
                                       const std::vector<const ItemData*>& itemDataList) {
    std::vector<Item*> joined;
    for (const ItemData* itemData : itemDataList) {
        if (!itemData) continue;
        const std::vector<Item*> items = registry.Items(*itemData);
        joined.insert(joined.end(), items.begin(), items.end());
    }
    return joined;
}

// The registries are not described; items enter them at run time by registering themselves.
void ItemController::Describe(engine::TypeBuilder<ItemController>& t) {
    t.Field("_itemDataReferenceHolder", &ItemController::_itemDataReferenceHolder);
}

}  // namespace game
