#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

// An item the player places in the world from the hand; it lies among the player items.
class Furniture : public Item {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<Furniture>& t) { t.Base<Item>(); }
};

}  // namespace game
