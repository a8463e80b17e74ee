#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

// An item with no behaviour of its own: carried, held, put down, and counted among the player
// items while it lies in the world. Kinds whose own behaviour is still to come are plain items.
class PlainItem : public Item {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<PlainItem>& t) { t.Base<Item>(); }
};

}  // namespace game
