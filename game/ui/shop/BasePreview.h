#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace game {

// A 3D model on a screen that a finger turns: the item preview and the pet turntables.
class BasePreview : public engine::Component {
public:
    // Degrees per second per reference pixel of drag.
    float ControlSensitivity() const { return _controlSensitivity; }
    // Idle turning, degrees per second, where the preview turns by itself.
    float RotationSpeed() const { return _rotationSpeed; }
    bool IsDragging() const { return _isDragging; }
    void SetDragging(bool isDragging) { _isDragging = isDragging; }

    // Turns by a drag, in reference pixels (1920 x 1080) moved this frame.
    virtual void Rotate(engine::Vector2 delta) = 0;

    static void Describe(engine::TypeBuilder<BasePreview>& t);

protected:
    float _controlSensitivity = 5.0f;
    float _rotationSpeed = 5.0f;
    bool _isDragging = false;
};

}  // namespace game
