#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// A camera zone: while the runner is inside, the chase camera takes this elevation and distance.
class ObstacleCameraPosition : public engine::Component {
public:
    float RequiredElevation() const { return _requiredElevation; }
    float RequiredDistance() const { return _requiredDistance; }

    static void Describe(engine::TypeBuilder<ObstacleCameraPosition>& t) {
        t.Field("_requiredElevation", &ObstacleCameraPosition::_requiredElevation)
            .Field("_requiredDistance", &ObstacleCameraPosition::_requiredDistance);
    }

private:
    float _requiredElevation = 0.0f;  // degrees
    float _requiredDistance = 0.0f;   // local z of the view, negative behind
};

}  // namespace game
