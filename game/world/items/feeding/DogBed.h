#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/PetFurniture.h"

namespace game {

// A bed on which one pet rests and slowly regains energy.
class DogBed : public PetFurniture {
public:
    // Lies down on it, out of the others' way; refused while another pet rests there.
    void Use(Pet& pet) override;
    void CancelUse(Pet& pet) override;

    void Update() override;

    static void Describe(engine::TypeBuilder<DogBed>& t);

private:
    float _restoreEnergyPerTick = 0.01f;  // energy per second
};

}  // namespace game
