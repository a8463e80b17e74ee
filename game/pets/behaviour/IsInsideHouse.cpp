/*
 * Tests the animal's own position against the house of the current player.
 */
#include "game/pets/behaviour/IsInsideHouse.h"

#include "engine/object/Transform.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"

namespace game {

engine::TaskStatus IsInsideHouse::OnUpdate() {
    const Player* player = Player::Instance();
    const PlayerHouse* house = player ? player->PlayerHouse() : nullptr;
    // Without a player or a house the animal counts as outside.
    return house && house->IsInsideHouse(GetTransform().Position()) ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

}  // namespace game
