#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` in the object's frame.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // units, before the object's largest scale component

    physics::Shape LocalShape() const override { return physics::SphereShape{_center, _radius}; }

    static void Describe(TypeBuilder<SphereCollider>& t) {
        t.Base<Collider>().Field("_center", &SphereCollider::_center).Field("_radius", &SphereCollider::_radius).Min(0);
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
