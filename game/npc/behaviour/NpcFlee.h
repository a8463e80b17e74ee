#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Runs from `target`: heads for a point `fleeDistance` away on the far side of it, and picks a
// new one on arrival while the target is still within `safeDistance`. Succeeds once the target is
// farther than that, or gone.
class NpcFlee : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<NpcFlee>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool PickEscape(engine::Vector3 from);

    engine::SharedTransform _target;
    engine::SharedFloat _fleeDistance{6.0f};
    engine::SharedFloat _safeDistance{8.0f};
    bool _fleeing = false;
};

}  // namespace game
