#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"

namespace game {

// A box relative to the house's position: its centre offset and full size, units.
struct AreaBound {
    engine::Vector3 Center;
    engine::Vector3 Size = engine::Vector3::One();

    static void Describe(engine::TypeBuilder<AreaBound>& t) {
        t.Field("Center", &AreaBound::Center).Field("Size", &AreaBound::Size);
    }
};

}  // namespace game
