#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

// A displayed article that spins and bobs: it turns by `_rotation` degrees a second about its own
// axes, and its height follows the curve over a cycle of 1 / `_verticalMoveSpeed` seconds.
class ItemRotation : public engine::Component {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<ItemRotation>& t);

private:
    engine::Vector3 _rotation;
    float _verticalMoveSpeed = 1.0f;
    engine::AnimationCurve _verticalMoveCurve;
    float _verticalMoveTime = 0.0f;
    engine::Vector3 _targetPosition;
};

}  // namespace game
