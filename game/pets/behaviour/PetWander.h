#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilder.h"

namespace game {

// Walks the pet to random points of the navigation mesh within `wanderRadius` of where it
// stands, pausing `pauseTime` seconds at each, and never finishes on its own. The speed input
// is read again every frame, so a pet bound to its "Speed" slows down as it tires.
class PetWander : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<PetWander>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool PickDestination();

    engine::SharedFloat _wanderRadius{6.0f};
    engine::SharedFloat _pauseTime{2.0f};
    double _pauseUntil = 0.0;
    bool _walking = false;
};

}  // namespace game
