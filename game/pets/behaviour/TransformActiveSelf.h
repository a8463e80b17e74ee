#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds when the target's own active flag (not its parents') equals `requiredValue`.
class TransformActiveSelf : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<TransformActiveSelf>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedTransform _targetTransform;
    engine::SharedBool _requiredValue{false};
};

}  // namespace game
