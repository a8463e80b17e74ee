#include "game/save/SavType_PetController.h"

#include <array>

namespace game {

const SavType_PetController SavType_PetController::Instance;

SavType_PetController::SavType_PetController() : PropertySerializer(Properties()) {}

std::span<const save::Property<PetController>> SavType_PetController::Properties() {
    using T = PetController;
    // Reading the records spawns their pets through the setter.
    static constexpr std::array<save::Property<T>, 1> PROPERTIES{{
        save::Accessor<&T::SavedPetRecords, &T::SetSavedPets>(SAV_PETS),
    }};
    return PROPERTIES;
}

}  // namespace game
