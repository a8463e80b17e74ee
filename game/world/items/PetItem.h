#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

#include <string>

namespace engine {
class Template;
}

namespace game {

// A pet bought at the vendor and carried in the inventory until the pet-collection room turns
// it into a live pet. Its current amount is the colour variation it was bought in. It is never
// placed in the world nor counted in the world-item registry, so the pets' item searches never
// find an adoptable pet.
class PetItem : public Item {
public:
    // The pet template the pet-collection room creates.
    const engine::Template* PetPrefab() const { return _petPrefab; }

    void PlaceDown() override {}
    void AddItem() override {}
    void RemoveItem() override {}
    // Joins the inventory's carried pets.
    void AddToInventory() override;
    // The colour variation it stands for.
    std::string GetAmountTitle() const override { return std::to_string(CurrentAmount()); }
    // The variation's texture; the first variation's for an index beyond the list.
    const std::string& GetTexture(int index) const;

    static void Describe(engine::TypeBuilder<PetItem>& t);

private:
    engine::Template* _petPrefab = nullptr;
};

}  // namespace game
