/*
 * Keeps world items grouped by definition in a plain vector of entries, searched linearly so that
 * arrival order survives. Add and Remove also prune dead handles, while the const queries leave
 * them in place and skip them through AppendLive.
 */
#include "game/world/items/ItemRegistry.h"

#include "game/world/items/Item.h"

#include <algorithm>

namespace game {
namespace {

void AppendLive(const std::vector<engine::Ref<Item>>& items, std::vector<Item*>& live) {
    for (const engine::Ref<Item>& item : items) {
        if (Item* alive = item.Get()) live.push_back(alive);
    }
}

}  // namespace

void ItemRegistry::Add(Item& item) {
    const ItemData* itemData = item.ItemData();
    if (!itemData) return;
    // Pruning comes before the search because it can erase entries, which would invalidate the
    // iterator found. A definition whose items have all died thus loses its old place and joins
    // again at the end.
    Prune();
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [itemData](const Entry& entry) { return entry.itemData == itemData; });
    if (found == _entries.end()) {
        _entries.push_back({itemData, {engine::Ref<Item>(&item)}});
    } else {
        // No check for duplicates: an item added twice is listed and counted twice, and needs two
        // removals.
        found->items.emplace_back(&item);
    }
}

void ItemRegistry::Remove(const Item& item) {
    const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                    [&item](const Entry& e) { return e.itemData == item.ItemData(); });
    if (entry != _entries.end()) {
        const auto listed = std::find_if(entry->items.begin(), entry->items.end(),
                                         [&item](const engine::Ref<Item>& ref) { return ref.Get() == &item; });
        if (listed != entry->items.end()) entry->items.erase(listed);
    }
    // Also drops the entry if the removal just emptied it.
    Prune();
}

std::vector<Item*> ItemRegistry::Items(const ItemData& itemData) const {
    std::vector<Item*> live;
    if (const Entry* entry = Find(itemData)) AppendLive(entry->items, live);
    return live;
}

std::vector<Item*> ItemRegistry::AllItems() const {
    std::vector<Item*> live;
    for (const Entry& entry : _entries) AppendLive(entry.items, live);
    return live;
}

int ItemRegistry::Count() const { return static_cast<int>(AllItems().size()); }

const ItemRegistry::Entry* ItemRegistry::Find(const ItemData& itemData) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&itemData](const Entry& entry) { return entry.itemData == &itemData; });
    // The pointer leads into _entries, so it holds only until the next change to the registry.
    return found == _entries.end() ? nullptr : &*found;
}

void ItemRegistry::Prune() {
    for (Entry& entry : _entries) {
        std::erase_if(entry.items, [](const engine::Ref<Item>& item) { return !item.Get(); });
    }
    // Runs after the handles are dropped, so a definition whose last item died goes in the same
    // pass.
    std::erase_if(_entries, [](const Entry& entry) { return entry.items.empty(); });
}

}  // namespace game
