#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

// A pet carried in the inventory as an item; in the hand it shows itself, not at the hand point.
class PetItem : public Item {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<PetItem>& t) { t.Base<Item>(); }
};

}  // namespace game
