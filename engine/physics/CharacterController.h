#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// Walks its object by a motion each frame without a simulated body: it stops short of solid
// colliders in the way (sliding along them), steps onto ground up to the step offset and keeps
// its feet (the object's origin) on the ground it finds below. Triggers never stop it.
class CharacterController : public Component {
public:
    // Moves by the offset (units, world), then settles on the ground when falling onto it.
    void Move(Vector3 motion);
    // Stood on ground at the end of the last move.
    bool IsGrounded() const { return _isGrounded; }
    float Radius() const { return _radius; }
    float StepOffset() const { return _stepOffset; }

    static void Describe(TypeBuilder<CharacterController>& t);

private:
    Vector3 Horizontal(Vector3 position, Vector3 motion) const;

    float _radius = 0.3f;
    float _height = 0.8f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.02f;
    LayerMask _collisionMask = LayerMask::Everything();
    bool _isGrounded = false;
};

}  // namespace engine
