/*
 * Spins an object and moves it along a height curve, both scaled by the frame time so the pace
 * does not depend on the frame rate.
 */
#include "game/world/scenery/ItemRotation.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace game {

void ItemRotation::Update() {
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    engine::Transform& transform = GetTransform();
    transform.Rotate(_rotation * deltaTime);
    // Keeps the curve time within one cycle: 0.95 + 0.1 wraps to 0.05. fmod keeps the sign, so a
    // negative speed can give -0.2, which the next line turns into 0.8.
    _verticalMoveTime = std::fmod(_verticalMoveTime + deltaTime * _verticalMoveSpeed, 1.0f);
    if (_verticalMoveTime < 0.0f) _verticalMoveTime += 1.0f;
    engine::Vector3 position = _targetPosition;
    // The curve replaces the target's height; only its x and z count.
    position.y = _verticalMoveCurve.Evaluate(_verticalMoveTime);
    transform.SetLocalPosition(position);
}

void ItemRotation::Describe(engine::TypeBuilder<ItemRotation>& t) {
    t.Field("_rotation", &ItemRotation::_rotation)
        .Field("_verticalMoveSpeed", &ItemRotation::_verticalMoveSpeed)
        .Field("_verticalMoveCurve", &ItemRotation::_verticalMoveCurve)
        .Field("_verticalMoveTime", &ItemRotation::_verticalMoveTime).Range(0, 1)
        .Field("_targetPosition", &ItemRotation::_targetPosition);
}

}  // namespace game
