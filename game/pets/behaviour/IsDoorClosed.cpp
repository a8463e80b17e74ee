/*
 * Asks the shared house door whether it is shut.
 */
#include "game/pets/behaviour/IsDoorClosed.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/HouseDoor.h"

namespace game {

void IsDoorClosed::Describe(engine::TypeBuilder<IsDoorClosed>& t) { t.Field("SharedHouseDoor", &IsDoorClosed::_sharedHouseDoor); }

engine::TaskStatus IsDoorClosed::OnUpdate() {
    const HouseDoor* door = ValueOf(_sharedHouseDoor);
    // A missing door gives Failure, the same answer as an open one.
    return door && door->IsClosed() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

}  // namespace game
