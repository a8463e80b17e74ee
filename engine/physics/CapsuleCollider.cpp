/*
 * Each setter stores one value and then asks for the body's shape to be rebuilt, so changing
 * several values in a row asks once per call.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(physics::Axis direction) {
    _direction = direction;
    ShapeChanged();
}

}  // namespace engine
