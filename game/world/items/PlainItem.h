#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

// An item counted among the player items while it lies in the world: carried, held and put down.
// Kinds with no behaviour of their own are plain items; the bags, the leash and the laser pointer
// build on it.
class PlainItem : public Item {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<PlainItem>& t) { t.Base<Item>(); }
};

}  // namespace game
