#pragma once

#include "game/pets/PetController.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes the pet registry's records as they stand (a full save rebuilds them first while the
// world is loaded) and reads them back into the live registry, which spawns the pets into their
// slots. A record's position in the array is its pet slot.
class SavType_PetController final : public save::PropertySerializer<PetController> {
public:
    static constexpr const char* SAV_PETS = "SavPets";

    static const SavType_PetController Instance;

private:
    SavType_PetController();
    static std::span<const save::Property<PetController>> Properties();
};

}  // namespace game
