#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/Furniture.h"

namespace game {

class Pet;

// Furniture that pets use (bowls, beds, climbers, litter boxes); the pets' searches find it in
// the pet-furniture table. Most of it serves one pet at a time.
class PetFurniture : public Furniture {
public:
    void AddItem() override;
    void RemoveItem() override;
    // The pet using it, or null.
    Pet* CurrentPet() const;

    // A pet that went away while using it (destroyed, or its scene unloaded) leaves it free again.
    void Update() override;

    static void Describe(engine::TypeBuilder<PetFurniture>& t) { t.Base<Furniture>(); }

protected:
    // Takes the pet as the one user; false while another pet uses it.
    bool Occupy(Pet& pet);
    // Forgets the pet when it is the user; false for any other pet.
    bool Vacate(const Pet& pet);

private:
    engine::Ref<Pet> _currentPet;
};

}  // namespace game
