#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

// A pet's poop: in the hand it sends the guidance arrow to the nearest trash can.
class Poop : public Item {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<Poop>& t) { t.Base<Item>(); }
};

}  // namespace game
