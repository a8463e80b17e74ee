#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` in the object's frame, standing along `direction` (0 x, 1 y, 2 z in
// content). The height is end to end, both caps included.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // units
    float Height() const { return _height; }
    void SetHeight(float height);  // units, never less than twice the radius
    physics::Axis Direction() const { return _direction; }
    void SetDirection(physics::Axis direction);

    physics::Shape LocalShape() const override { return physics::CapsuleShape{_center, _radius, _height, _direction}; }

    static void Describe(TypeBuilder<CapsuleCollider>& t) {
        t.Base<Collider>()
            .Field("_center", &CapsuleCollider::_center)
            .Field("_radius", &CapsuleCollider::_radius).Min(0)
            .Field("_height", &CapsuleCollider::_height).Min(0)
            .Field("_direction", &CapsuleCollider::_direction).Range(0, 2);
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    physics::Axis _direction = physics::Axis::Y;
};

}  // namespace engine
