/*
 * Sends the hamster out through its cage's CancelUse; without a cage nothing happens.
 */
#include "game/world/items/hamster/HamsterCageExit.h"

#include "game/pets/Hamster.h"
#include "game/world/items/hamster/HamsterCage.h"

namespace game {

void HamsterCageExit::Use(Hamster& hamster) {
    if (game::HamsterCage* cage = HamsterCage()) cage->CancelUse(hamster);
}

}  // namespace game
