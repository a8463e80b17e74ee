#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"

namespace engine {
class Random;
}

namespace game {

// What the two box wanderers share: drawing a destination that lies on the mesh (a few tries a
// tick), and what an arrival does (succeed once, draw again at once, or pause first).
class WanderMovement : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<WanderMovement>& t);

protected:
    // A point in the box of this size that rises from the origin and is centred on it in x and z.
    static engine::Vector3 BoxPoint(engine::Random& random, engine::Vector3 size);

    // Up to `targetRetries` points; the first on the mesh becomes the destination.
    bool Draw();
    // An arrival: Success with `moveOnce`, otherwise the next destination, after a pause when
    // pauses are set; Running.
    engine::TaskStatus Arrive();

    bool _isFirstDestinationFound = false;

private:
    virtual engine::Vector3 DrawPoint() = 0;
    virtual void OnDestination() {}

    engine::SharedFloat _minPauseDuration{0.0f};
    engine::SharedFloat _maxPauseDuration{0.0f};
    engine::SharedInt _targetRetries{1};
    engine::SharedBool _moveOnce{false};
    float _pauseTime = 0.0f;
    // Not reset on start: a new task's first arrival finds a pause of nothing already over.
    double _destinationReachTime = 0.0;
};

}  // namespace game
