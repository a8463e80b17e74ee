#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Furniture.h"

namespace game {

// Furniture that pets use (bowls, beds, climbers, litter boxes); the pets' searches find it in
// the pet-furniture table.
class PetFurniture : public Furniture {
public:
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<PetFurniture>& t) { t.Base<Furniture>(); }
};

}  // namespace game
