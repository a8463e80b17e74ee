#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Walks to random points of the box `boundCenter` +- `boundSize` / 2 (world axes), pausing
// `pauseTime` seconds at each. Never finishes on its own.
class NpcWanderInBox : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<NpcWanderInBox>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool PickDestination();

    engine::SharedVector3 _boundCenter;
    engine::SharedVector3 _boundSize;
    engine::SharedFloat _pauseTime{1.0f};
    double _pauseUntil = 0.0;
    bool _walking = false;
};

}  // namespace game
