#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds while the pet is strictly nearer the target than `requiredDistance`; the two
// transforms are those of the moment the task starts.
class WithinTargetDistance : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<WithinTargetDistance>& t);

    engine::TaskStatus OnUpdate() override;
    void OnStart() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
    engine::SharedTransform _targetTransform;
    engine::SharedFloat _requiredDistance{0.0f};
    engine::TransformRef _petTransform;
    engine::TransformRef _target;
};

}  // namespace game
