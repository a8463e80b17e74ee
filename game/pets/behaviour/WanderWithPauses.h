#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace game {

// Walks to random points of the navigation mesh, pausing `pauseTime` seconds at each, and never
// finishes on its own. The speed input is read again every frame, so an animal bound to its
// "Speed" slows down as it tires. Where a point may lie is the subclass's to say.
class WanderWithPauses : public engine::NavMovement {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

protected:
    explicit WanderWithPauses(float pauseTime) : _pauseTime{pauseTime} {}
    // A point to walk to, before it is moved onto the mesh.
    virtual engine::Vector3 WishPoint(engine::Random& random) const = 0;

    engine::SharedFloat _pauseTime;

private:
    bool PickDestination();

    double _pauseUntil = 0.0;
    bool _walking = false;
};

}  // namespace game
