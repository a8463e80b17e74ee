#pragma once

#include "engine/object/Component.h"
#include "game/core/PetSave.h"

#include <vector>

namespace game {

// The pet registry on the hub: the pet slots and their saved records. Outside the world scene the
// records are the pets. For now it only keeps the records; live pets come with the pets' own work.
class PetController : public engine::Component {
public:
    // One record per pet slot, in slot order; an empty record is an empty slot.
    std::vector<PetSave>& SavedPets() { return _savedPets; }
    const std::vector<PetSave>& SavedPets() const { return _savedPets; }
    // Rebuilds the records from the live pets (world scene only).
    void UpdateSavedPets() {}

private:
    std::vector<PetSave> _savedPets;
};

}  // namespace game
