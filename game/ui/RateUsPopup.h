#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The rate-us popup; shown by plain activation.
class RateUsPopup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RateUsPopup>&) {}
};

}  // namespace game
