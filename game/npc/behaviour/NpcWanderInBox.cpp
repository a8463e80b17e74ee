/*
 * Supplies random points inside an axis-aligned box as goals for the wandering base class.
 */
#include "game/npc/behaviour/NpcWanderInBox.h"

#include "engine/content/TypeBuilder.h"

namespace game {

void NpcWanderInBox::Describe(engine::TypeBuilder<NpcWanderInBox>& t) {
    t.Base<engine::NavMovement>()
        .Field("boundCenter", &NpcWanderInBox::_boundCenter)
        .Field("boundSize", &NpcWanderInBox::_boundSize)
        .Field("pauseTime", &NpcWanderInBox::_pauseTime);
}

engine::Vector3 NpcWanderInBox::WishPoint(engine::Random& random) const {
    const engine::Vector3 center = _boundCenter.Value();
    const engine::Vector3 half = _boundSize.Value() * 0.5f;
    // The height stays that of the centre, and the box's y size is ignored. A centre x of 10 with
    // size 4 gives x from 8 to 12.
    return {center.x + random.Range(-half.x, half.x), center.y, center.z + random.Range(-half.z, half.z)};
}

}  // namespace game
