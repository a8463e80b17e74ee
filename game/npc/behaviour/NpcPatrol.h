#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Walks the owner along `waypoints` in order, from the nearest one, round and round, pausing
// `pauseTime` seconds at each. Never finishes on its own; without waypoints it stands.
class NpcPatrol : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<NpcPatrol>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    size_t NearestWaypoint() const;
    bool HeadFor(size_t index);

    engine::SharedGameObjectList _waypoints;
    engine::SharedFloat _pauseTime{0.0f};
    size_t _index = 0;
    double _pauseUntil = -1.0;
};

}  // namespace game
