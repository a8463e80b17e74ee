#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "game/core/ItemDataSave.h"
#include "game/world/items/ItemRegistry.h"

#include <vector>

namespace game {

class Item;
class ItemData;
class ItemDataReferenceHolder;

// The registry of the items lying in the world scene, on the hub. Each item sits in one of five
// tables, chosen by its class: player items, house furniture, pet furniture, pet items (toys) and
// poop. It only indexes; the items belong to the world scene and drop out when it unloads. The
// world-item record is the five tables; reading it rebuilds the world. Main thread only.
class ItemController : public engine::Component {
public:
    using ItemRegistry = game::ItemRegistry;

    void AddPlayerItem(Item& item) { _playerItems.Add(item); }
    void AddHouseFurniture(Item& item) { _houseFurniture.Add(item); }
    void AddPetFurniture(Item& item) { _petFurniture.Add(item); }
    void AddPetItem(Item& item) { _petItems.Add(item); }
    void AddPoop(Item& item) { _poopItems.Add(item); }
    // Each removes the item's first occurrence; an item that is not listed changes nothing.
    void RemovePlayerItem(const Item& item) { _playerItems.Remove(item); }
    void RemoveHouseFurniture(const Item& item) { _houseFurniture.Remove(item); }
    void RemovePetFurniture(const Item& item) { _petFurniture.Remove(item); }
    void RemovePetItem(const Item& item) { _petItems.Remove(item); }
    void RemovePoop(const Item& item) { _poopItems.Remove(item); }

    // The items of one definition in that table, in the order they came; empty when none.
    std::vector<Item*> GetPetFurniture(const ItemData& itemData) const { return _petFurniture.Items(itemData); }
    std::vector<Item*> GetPetItems(const ItemData& itemData) const { return _petItems.Items(itemData); }
    std::vector<Item*> GetPoop(const ItemData& itemData) const { return _poopItems.Items(itemData); }
    // The items of several definitions joined, in the order of the list.
    std::vector<Item*> GetPetFurniture(const std::vector<const ItemData*>& itemDataList) const;
    std::vector<Item*> GetPetItems(const std::vector<const ItemData*>& itemDataList) const;
    std::vector<Item*> GetPoops(const std::vector<const ItemData*>& itemDataList) const;
    // Poops lying in the world, all kinds together.
    int PoopsAmount() const { return _poopItems.Count(); }

    // The house-furniture table, which a new game fills from the world's initial furniture.
    ItemRegistry& HouseFurniture() { return _houseFurniture; }

    // The world-item record: reading builds a table's records; setting one clears that table and
    // respawns its records into the world.
    std::vector<ItemDataSave> SavPlayerItems() const { return ToSaves(_playerItems); }
    std::vector<ItemDataSave> SavHouseFurniture() const { return ToSaves(_houseFurniture); }
    std::vector<ItemDataSave> SavPetFurniture() const { return ToSaves(_petFurniture); }
    std::vector<ItemDataSave> SavPetItems() const { return ToSaves(_petItems); }
    std::vector<ItemDataSave> SavPoopItems() const { return ToSaves(_poopItems); }
    void SetSavPlayerItems(const std::vector<ItemDataSave>& saves) { SpawnSavedItems(saves, _playerItems); }
    void SetSavHouseFurniture(const std::vector<ItemDataSave>& saves) { SpawnSavedItems(saves, _houseFurniture); }
    void SetSavPetFurniture(const std::vector<ItemDataSave>& saves) { SpawnSavedItems(saves, _petFurniture); }
    void SetSavPetItems(const std::vector<ItemDataSave>& saves) { SpawnSavedItems(saves, _petItems); }
    void SetSavPoopItems(const std::vector<ItemDataSave>& saves) { SpawnSavedItems(saves, _poopItems); }

    // Clears the table, then creates each record's item under the world's furniture container with
    // its amount, time and colour, and places it down as a saved item (so it lands in its own
    // class's table).
    // Records whose GUID no definition has are skipped.
    void SpawnSavedItems(const std::vector<ItemDataSave>& savedItems, ItemRegistry& spawnedItems);
    // Every item definition re-reads its prices from remote configuration (main thread, after a
    // fetch was activated). The flag is kept for the callers and changes nothing.
    void UpdatePrices(bool isRemoteValue);

    static void Describe(engine::TypeBuilder<ItemController>& t);

private:
    static std::vector<ItemDataSave> ToSaves(const ItemRegistry& registry);
    static std::vector<Item*> Join(const ItemRegistry& registry, const std::vector<const ItemData*>& itemDataList);

    ItemDataReferenceHolder* _itemDataReferenceHolder = nullptr;
    ItemRegistry _playerItems;
    ItemRegistry _houseFurniture;
    ItemRegistry _petFurniture;
    ItemRegistry _petItems;
    ItemRegistry _poopItems;
};

}  // namespace game
