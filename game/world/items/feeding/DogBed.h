#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/PetFurniture.h"

namespace game {

class Pet;

// A bed on which one pet rests and slowly regains energy.
class DogBed : public PetFurniture {
public:
    // Lies down on it, out of the others' way; refused while another pet rests there.
    void Use(Pet& pet) override;
    void CancelUse(Pet& pet) override;
    Pet* CurrentPet() const;

    void Update() override;

    static void Describe(engine::TypeBuilder<DogBed>& t);

private:
    float _restoreEnergyPerTick = 0.01f;  // energy per second
    engine::Ref<Pet> _currentPet;
};

}  // namespace game
