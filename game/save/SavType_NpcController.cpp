/*
 * Saves a single property through a getter and setter pair, so the times read go to the live
 * controller in one call.
 */
#include "game/save/SavType_NpcController.h"

#include <array>

namespace game {

const SavType_NpcController SavType_NpcController::Instance;

SavType_NpcController::SavType_NpcController() : PropertySerializer(Properties()) {}

std::span<const save::Property<NpcController>> SavType_NpcController::Properties() {
    using T = NpcController;
    // If the value cannot be read, the setter is not called.
    static constexpr std::array<save::Property<T>, 1> PROPERTIES{{
        save::Accessor<&T::Sav_SpawnTime, &T::SetSav_SpawnTime>(SAV_PET_SPAWN_TIME),
    }};
    return PROPERTIES;
}

}  // namespace game
