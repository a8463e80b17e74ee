/*
 * A one-shot tree action that passes the request to the StrayPet on its own owner.
 */
#include "game/npc/behaviour/NpcStrayPoop.h"

#include "game/npc/StrayPet.h"

namespace game {

engine::TaskStatus NpcStrayPoop::OnUpdate() {
    StrayPet* stray = GetComponent<StrayPet>();
    if (!stray) return FailOnce("the owner is no stray");
    stray->Poop();
    return engine::TaskStatus::Success;
}

}  // namespace game
