#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/ItemDataSave.h"
#include "game/world/items/InventoryItemData.h"

#include <vector>

namespace game {

class GameEvent;
class Item;
class ItemData;
class ItemDataReferenceHolder;

// What the player carries, on the hub: stacks of carried pets, of the backpack and of the hot
// bar. The items are live objects kept inactive under the holder, so they outlive every scene
// change. The inventory record is read once, at start-up. Main thread only.
class InventoryController : public engine::Component {
public:
    using Stacks = std::vector<InventoryItemData>;

    // The three lists; the backpack screen reorders stacks between the backpack and the hot bar
    // by rewriting them. Slot i of the hot bar is stack i.
    Stacks& PetItems() { return _petItems; }
    Stacks& BackpackItems() { return _backpackItems; }
    Stacks& HotBarItems() { return _hotBarItems; }
    const Stacks& PetItems() const { return _petItems; }
    const Stacks& BackpackItems() const { return _backpackItems; }
    const Stacks& HotBarItems() const { return _hotBarItems; }
    // Most stacks the hot bar takes when adding.
    int HotbarItemsLimit() const { return _hotbarItemsLimit; }

    // Stores an item: a countable one joins the first stack of its kind (hot bar, then backpack);
    // anything else opens a stack in the hot bar below its limit, else in the backpack.
    void AddItem(Item& item);
    // A carried pet: a stack of its own, then the pet-count channel.
    void AddPetItem(Item& petItem);
    void RemovePetItem(const Item& petItem);
    // Takes the item out of the hot bar, else the backpack, without destroying it; the hot-bar
    // channel is raised in every case.
    void RemoveItem(const Item& item);
    // Destroys one item of the kind: the first of its first hot-bar stack, else of its first
    // backpack stack; the hot-bar channel is raised in every case.
    void DestroyItem(const ItemData& itemData);
    // Destroys the whole first hot-bar stack of the kind; how many items went (0 when none).
    int DestroyAllHotbarItems(const ItemData& itemData);
    // Parents the item to the holder at its origin, unrotated.
    void HideInInventory(Item& item);
    // Puts the first item of hot-bar stack `index` into the hand; anything else empties the hand.
    void SetItemActive(bool isActive, int index);

    // A hot-bar or backpack stack has the kind.
    bool HasItem(const ItemData& itemData) const {
        return FindStack(_hotBarItems, itemData) || FindStack(_backpackItems, itemData);
    }
    // The first stack of the kind in the hot bar (then the backpack), or null.
    InventoryItemData* FindHotbarItemData(const ItemData& itemData) { return FindStack(_hotBarItems, itemData); }
    InventoryItemData* FindInventoryItemData(const ItemData& itemData);
    // The same, for a stack whose first item has that colour variant.
    InventoryItemData* FindHotbarItemDataColorVariation(const ItemData& itemData, int colorVariation);
    InventoryItemData* FindInventoryItemDataColorVariation(const ItemData& itemData, int colorVariation);

    // Every item of the hot bar, then of the backpack, that is a T.
    template <class T>
    std::vector<T*> GetItemsByType() const {
        std::vector<T*> found;
        for (const Stacks* stacks : {&_hotBarItems, &_backpackItems}) {
            for (const InventoryItemData& stack : *stacks) {
                for (const engine::Ref<Item>& item : stack.ItemList) {
                    if (T* typed = dynamic_cast<T*>(item.Get())) found.push_back(typed);
                }
            }
        }
        return found;
    }

    // The inventory record: one record per item, stacks in order. Setting a list re-creates the
    // records' items into it (appending; the hot-bar limit does not apply), then the carried pets
    // raise the pet-count channel and the hot bar the hot-bar channel.
    std::vector<ItemDataSave> SavPetItems() const { return ToSaves(_petItems); }
    std::vector<ItemDataSave> SavBackpackItems() const { return ToSaves(_backpackItems); }
    std::vector<ItemDataSave> SavHotbarItems() const { return ToSaves(_hotBarItems); }
    void SetSavPetItems(const std::vector<ItemDataSave>& saves);
    void SetSavBackpackItems(const std::vector<ItemDataSave>& saves) { Recreate(saves, _backpackItems); }
    void SetSavHotbarItems(const std::vector<ItemDataSave>& saves);

    static void Describe(engine::TypeBuilder<InventoryController>& t);

private:
    static const InventoryItemData* FindStack(const Stacks& stacks, const ItemData& itemData);
    static InventoryItemData* FindStack(Stacks& stacks, const ItemData& itemData);
    static InventoryItemData* FindStackWithVariation(Stacks& stacks, const ItemData& itemData, int colorVariation);
    // Takes the item out of the first stack of its kind that holds it; false when none does.
    static bool Remove(Stacks& stacks, const Item& item);
    // Destroys the first item of the first stack of the kind; false when there is no such stack.
    static bool DestroyFirst(Stacks& stacks, const ItemData& itemData);
    static std::vector<ItemDataSave> ToSaves(const Stacks& stacks);
    void Recreate(const std::vector<ItemDataSave>& saves, Stacks& stacks);
    // The player's hand shows the item (null: nothing).
    static void SetHandItem(Item* item);
    static void Raise(GameEvent* channel);

    ItemDataReferenceHolder* _itemDataReferenceHolder = nullptr;
    Stacks _petItems;
    Stacks _backpackItems;
    Stacks _hotBarItems;
    engine::Ref<engine::GameObject> _inventoryHolder;
    int _hotbarItemsLimit = 7;
    GameEvent* _updateHotbarUIEvent = nullptr;
    GameEvent* _updatePetSpawnQuantity = nullptr;
};

}  // namespace game
