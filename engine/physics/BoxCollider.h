#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box, centred on `center` in the object's frame; size is the full length on each axis.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);  // units, full lengths

    physics::Shape LocalShape() const override { return physics::BoxShape{_center, _size}; }

    static void Describe(TypeBuilder<BoxCollider>& t) {
        t.Base<Collider>().Field("_center", &BoxCollider::_center).Field("_size", &BoxCollider::_size).Min(0);
    }

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

}  // namespace engine
