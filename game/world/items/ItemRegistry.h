#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace game {

class Item;
class ItemData;

// World items indexed by their definition, definitions and items each in the order they came.
// It holds weak handles: an item destroyed with its scene drops out of every answer, and its
// definition stops being a key once none of its items is left.
class ItemRegistry {
public:
    // Appends the item to its definition's list (an item without a definition is ignored).
    void Add(Item& item);
    // Removes the first occurrence; nothing happens when the item is not listed.
    void Remove(const Item& item);
    // Forgets every entry; the items themselves are not touched.
    void Clear() { _entries.clear(); }

    // The live items of one definition, in order; empty when it has none.
    std::vector<Item*> Items(const ItemData& itemData) const;
    // Every live item, definitions in order and each definition's items in order.
    std::vector<Item*> AllItems() const;
    // How many live items it holds, all definitions together.
    int Count() const;
    // Whether the definition has a live item here.
    bool Contains(const ItemData& itemData) const { return !Items(itemData).empty(); }

private:
    struct Entry {
        const ItemData* itemData = nullptr;
        std::vector<engine::Ref<Item>> items;
    };

    const Entry* Find(const ItemData& itemData) const;
    // Drops the handles of destroyed items and the definitions left without any.
    void Prune();

    std::vector<Entry> _entries;
};

}  // namespace game
