/*
 * Compares the target object's own active flag with the required value in one update. A missing
 * target gives Failure for either value, so it does not pass as inactive.
 */
#include "game/pets/behaviour/TransformActiveSelf.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace game {

void TransformActiveSelf::Describe(engine::TypeBuilder<TransformActiveSelf>& t) { t.Field("targetTransform", &TransformActiveSelf::_targetTransform).Field("requiredValue", &TransformActiveSelf::_requiredValue); }

engine::TaskStatus TransformActiveSelf::OnUpdate() {
    const engine::Transform* target = _targetTransform.Value().Get();
    return target && target->Owner().ActiveSelf() == _requiredValue.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

}  // namespace game
