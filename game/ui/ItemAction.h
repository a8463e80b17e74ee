#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <string>

namespace game {

class Item;

// What a button of the radial item menu does to the tapped item: a small definition that item
// definitions list (content/defs/item_actions).
class ItemAction : public engine::Asset {
public:
    // The localisation term of the action's name.
    const std::string& Title() const { return _title; }
    // The button's picture, a path under content/.
    const std::string& Icon() const { return _icon; }

    virtual void Perform(Item& item) const = 0;

    static void Describe(engine::TypeBuilder<ItemAction>& t);

private:
    std::string _title;
    std::string _icon;
};

// Picks the item up into the inventory and puts it into the hand, its hot-bar slot selected.
class HandItemAction : public ItemAction {
public:
    void Perform(Item& item) const override;
    static void Describe(engine::TypeBuilder<HandItemAction>& t);
};

// Picks the item up into the inventory.
class InventoryItemAction : public ItemAction {
public:
    void Perform(Item& item) const override;
    static void Describe(engine::TypeBuilder<InventoryItemAction>& t);
};

}  // namespace game
