#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

// A resident's house: an axis-aligned box in world coordinates that the trees keep its people in.
class HouseNPC : public engine::Component {
public:
    engine::Vector3 Center() const { return _center; }
    engine::Vector3 Size() const { return _size; }

    static void Describe(engine::TypeBuilder<HouseNPC>& t) {
        t.Field("_center", &HouseNPC::_center).Field("_size", &HouseNPC::_size);
    }

private:
    engine::Vector3 _center;
    engine::Vector3 _size;
};

}  // namespace game
