#pragma once

#include "engine/object/Ref.h"
#include "game/world/items/Item.h"

#include <vector>

namespace game {

class ItemData;

// One inventory stack: a definition and its items, first item first. The inventory removes a
// stack as soon as its list is empty.
struct InventoryItemData {
    explicit InventoryItemData(Item& item) : ItemData(item.ItemData()), ItemList{engine::Ref<Item>(&item)} {}

    // The first item that still exists, or null.
    Item* FirstItem() const {
        for (const engine::Ref<Item>& item : ItemList) {
            if (Item* alive = item.Get()) return alive;
        }
        return nullptr;
    }

    const game::ItemData* ItemData;
    std::vector<engine::Ref<Item>> ItemList;
};

}  // namespace game
