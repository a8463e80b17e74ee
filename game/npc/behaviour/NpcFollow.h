#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Keeps the owner within `targetDistance` of `target` (a leashed stray at the player's heels, a
// dog by its owner): walks up when farther, stops when near. Never finishes on its own.
class NpcFollow : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<NpcFollow>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedTransform _target;
    engine::SharedFloat _targetDistance{2.0f};
};

}  // namespace game
