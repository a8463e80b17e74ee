#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The rate-us popup; shown by plain activation.
class RateUsPopup : public engine::Component {
public:
    // A rating was sent once, so the popup is never offered again.
    static bool IsAppRated() { return false; }
    static void Describe(engine::TypeBuilder<RateUsPopup>&) {}
};

}  // namespace game
