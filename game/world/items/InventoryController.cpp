/*
 * Keeps carried items in three lists of stacks and tells the UI channels about changes. `AddItem`
 * finds or opens a stack, stores a handle, then calls the item's own `HideInInventory`, which
 * calls back into this class to reparent the object. Taking out a single item goes through
 * `Remove`, which also drops a stack it has emptied. Loading goes through `Recreate`, which fills
 * one given list directly and bypasses `AddItem`. The find methods return pointers into the
 * vectors, so a result holds only until that list gains, loses or reorders stacks.
 */
#include "game/world/items/InventoryController.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/events/GameEvent.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/SavedItems.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Kinds are compared by address, so two definitions with equal contents still count as different
// kinds, and a stack without a definition matches nothing.
bool HoldsKind(const InventoryItemData& stack, const ItemData& itemData) { return stack.ItemData == &itemData; }

// Compares identity, not kind. A handle whose item is gone yields null and so never matches.
bool Lists(const InventoryItemData& stack, const Item& item) {
    return std::any_of(stack.ItemList.begin(), stack.ItemList.end(),
                       [&item](const engine::Ref<Item>& listed) { return listed.Get() == &item; });
}

}  // namespace

// A countable item joins a backpack stack of its kind even when the hot bar has free slots,
// because both searches run before a new stack is considered. Joining ignores the limit, which
// counts stacks and not items.
void InventoryController::AddItem(Item& item) {
    const ItemData* itemData = item.ItemData();
    if (itemData && itemData->IsCountable()) {
        if (InventoryItemData* stack = FindStack(_hotBarItems, *itemData)) {
            stack->ItemList.emplace_back(&item);
            Raise(_updateHotbarUIEvent);
            item.HideInInventory();
            return;
        }
        // The hot bar is unchanged on this path, so its channel stays silent.
        if (InventoryItemData* stack = FindStack(_backpackItems, *itemData)) {
            stack->ItemList.emplace_back(&item);
            item.HideInInventory();
            return;
        }
    }
    // With the default limit of 7, a hot bar of 6 stacks takes the new one as its seventh; with 7
    // stacks the test 7 < 7 fails and the stack opens in the backpack.
    if (static_cast<int>(_hotBarItems.size()) < _hotbarItemsLimit) {
        _hotBarItems.emplace_back(item);
        Raise(_updateHotbarUIEvent);
    } else {
        _backpackItems.emplace_back(item);
    }
    item.HideInInventory();
}

// Neither the hot-bar limit nor countability matters here. The pet is hidden before the channel is
// raised, so listeners find it already put away.
void InventoryController::AddPetItem(Item& petItem) {
    _petItems.emplace_back(petItem);
    petItem.HideInInventory();
    Raise(_updatePetSpawnQuantity);
}

// The channel is raised even when the pet was not in the list.
void InventoryController::RemovePetItem(const Item& petItem) {
    Remove(_petItems, petItem);
    Raise(_updatePetSpawnQuantity);
}

// The backpack is searched only when the hot bar did not hold this very item; having another item
// of the same kind there is not enough.
void InventoryController::RemoveItem(const Item& item) {
    const bool fromHotbar = Remove(_hotBarItems, item);
    Raise(_updateHotbarUIEvent);
    if (!fromHotbar) Remove(_backpackItems, item);
}

// `DestroyFirst` reports whether a stack of the kind exists, so the backpack is tried only when
// the hot bar has none. With the kind in both lists, one call touches the hot bar alone.
void InventoryController::DestroyItem(const ItemData& itemData) {
    if (!DestroyFirst(_hotBarItems, itemData)) DestroyFirst(_backpackItems, itemData);
    Raise(_updateHotbarUIEvent);
}

// Only items that still exist are destroyed and counted: a stack of three handles with one item
// already gone returns 2. The stack is erased after the loop, since the loop walks its list.
int InventoryController::DestroyAllHotbarItems(const ItemData& itemData) {
    int destroyed = 0;
    const auto stack = std::find_if(_hotBarItems.begin(), _hotBarItems.end(),
                                    [&itemData](const InventoryItemData& s) { return HoldsKind(s, itemData); });
    if (stack != _hotBarItems.end()) {
        for (const engine::Ref<Item>& item : stack->ItemList) {
            if (Item* alive = item.Get()) {
                engine::Runtime::Get().Destroy(alive->Owner());
                ++destroyed;
            }
        }
        _hotBarItems.erase(stack);
    }
    Raise(_updateHotbarUIEvent);
    return destroyed;
}

// Called from `Item::HideInInventory`, which handles the collider and the active state; this part
// only moves the object. Position and rotation are set after the parent because they are relative
// to it, and the scale is not reset.
void InventoryController::HideInInventory(Item& item) {
    engine::GameObject* holder = _inventoryHolder.Get();
    engine::Transform& transform = item.GetTransform();
    // Without an authored holder the inventory's own object keeps the items.
    transform.SetParent(holder ? &holder->GetTransform() : &GetTransform(), false);
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void InventoryController::SetItemActive(bool isActive, int index) {
    // The sign is tested before the cast to `size_t`, where -1 would become a huge index. With 3
    // stacks, indices 0 to 2 are valid, and index 3 empties the hand just as `isActive` false
    // does.
    const bool inHotbar = index >= 0 && index < static_cast<int>(_hotBarItems.size());
    SetHandItem(isActive && inHotbar ? _hotBarItems[static_cast<size_t>(index)].FirstItem() : nullptr);
}

InventoryItemData* InventoryController::FindInventoryItemData(const ItemData& itemData) {
    InventoryItemData* stack = FindStack(_hotBarItems, itemData);
    return stack ? stack : FindStack(_backpackItems, itemData);
}

InventoryItemData* InventoryController::FindHotbarItemDataColorVariation(const ItemData& itemData, int colorVariation) {
    return FindStackWithVariation(_hotBarItems, itemData, colorVariation);
}

InventoryItemData* InventoryController::FindInventoryItemDataColorVariation(const ItemData& itemData,
                                                                            int colorVariation) {
    InventoryItemData* stack = FindStackWithVariation(_hotBarItems, itemData, colorVariation);
    return stack ? stack : FindStackWithVariation(_backpackItems, itemData, colorVariation);
}

// The channel is raised once, after all records are in, not per pet.
void InventoryController::SetSavPetItems(const std::vector<ItemDataSave>& saves) {
    Recreate(saves, _petItems);
    Raise(_updatePetSpawnQuantity);
}

void InventoryController::SetSavHotbarItems(const std::vector<ItemDataSave>& saves) {
    Recreate(saves, _hotBarItems);
    Raise(_updateHotbarUIEvent);
}

const InventoryItemData* InventoryController::FindStack(const Stacks& stacks, const ItemData& itemData) {
    const auto found = std::find_if(stacks.begin(), stacks.end(),
                                    [&itemData](const InventoryItemData& stack) { return HoldsKind(stack, itemData); });
    return found == stacks.end() ? nullptr : &*found;
}

// `std::as_const` picks the const overload; without it this function would call itself forever.
// Casting the const away is sound because the caller passed a list it may modify.
InventoryItemData* InventoryController::FindStack(Stacks& stacks, const ItemData& itemData) {
    return const_cast<InventoryItemData*>(FindStack(std::as_const(stacks), itemData));
}

// Only the first living item decides the variant. Countable items stack by kind alone, so a stack
// holding variant 1 and then variant 2 is found under 1 and not under 2.
InventoryItemData* InventoryController::FindStackWithVariation(Stacks& stacks, const ItemData& itemData,
                                                               int colorVariation) {
    const auto found = std::find_if(stacks.begin(), stacks.end(), [&](const InventoryItemData& stack) {
        const Item* first = stack.FirstItem();
        return HoldsKind(stack, itemData) && first && first->ColorVariation() == colorVariation;
    });
    return found == stacks.end() ? nullptr : &*found;
}

// Both kind and identity must match, since several stacks may share a kind: non-countable items
// each open their own.
bool InventoryController::Remove(Stacks& stacks, const Item& item) {
    const auto stack = std::find_if(stacks.begin(), stacks.end(), [&item](const InventoryItemData& s) {
        return s.ItemData == item.ItemData() && Lists(s, item);
    });
    if (stack == stacks.end()) return false;
    std::erase_if(stack->ItemList, [&item](const engine::Ref<Item>& listed) { return listed.Get() == &item; });
    // Erasing an emptied stack moves later ones forward: when hot-bar stack 2 goes, stack 3
    // becomes slot 2. Indices and stack pointers taken before the call may no longer fit.
    if (stack->ItemList.empty()) stacks.erase(stack);
    return true;
}

bool InventoryController::DestroyFirst(Stacks& stacks, const ItemData& itemData) {
    InventoryItemData* stack = FindStack(stacks, itemData);
    if (!stack) return false;
    Item* first = stack->FirstItem();
    if (first) {
        // `Remove` may erase the whole stack, so `stack` must not be used after it. `first` points
        // to the item itself, not into the list, and stays usable for the destroy call.
        Remove(stacks, *first);
        engine::Runtime::Get().Destroy(first->Owner());
    }
    return true;
}

// Stack borders are not recorded, only the item order; `Recreate` forms the stacks again from
// countability. Handles whose items are gone produce no record.
std::vector<ItemDataSave> InventoryController::ToSaves(const Stacks& stacks) {
    std::vector<ItemDataSave> saves;
    for (const InventoryItemData& stack : stacks) {
        for (const engine::Ref<Item>& item : stack.ItemList) {
            if (const Item* alive = item.Get()) saves.push_back(alive->ToItemDataSave());
        }
    }
    return saves;
}

// Records that give no definition or no item are skipped, and the rest still load. Three records
// of one countable kind become one stack of three, while three of a non-countable kind become
// three stacks. Only the given list is searched for a stack to join, so loading the backpack never
// adds to the hot bar.
void InventoryController::Recreate(const std::vector<ItemDataSave>& saves, Stacks& stacks) {
    for (const ItemDataSave& record : saves) {
        const ItemData* itemData = SavedItemDefinition(_itemDataReferenceHolder, record);
        Item* item = itemData ? RecreateSavedItem(*itemData, record, nullptr) : nullptr;
        if (!item) continue;
        item->HideInInventory();
        InventoryItemData* stack = itemData->IsCountable() ? FindStack(stacks, *itemData) : nullptr;
        if (stack) {
            stack->ItemList.emplace_back(item);
        } else {
            stacks.emplace_back(*item);
        }
    }
}

// Without a player the call does nothing, so the inventory can change before one exists.
void InventoryController::SetHandItem(Item* item) {
    if (Player* player = Player::Instance()) player->SetHandItem(item);
}

// Channels are optional: an unset one is skipped, and callers need no check of their own.
void InventoryController::Raise(GameEvent* channel) {
    if (channel) channel->Raise();
}

void InventoryController::Describe(engine::TypeBuilder<InventoryController>& t) {
    t.Field("_itemDataReferenceHolder", &InventoryController::_itemDataReferenceHolder)
        .Field("_inventoryHolder", &InventoryController::_inventoryHolder)
        .Field("_hotbarItemsLimit", &InventoryController::_hotbarItemsLimit).Min(0)
        .Field("_updateHotbarUIEvent", &InventoryController::_updateHotbarUIEvent)
        .Field("_updatePetSpawnQuantity", &InventoryController::_updatePetSpawnQuantity)
        .Method("SetItemActive", &InventoryController::SetItemActive);
}

}  // namespace game
