#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/WanderWithPauses.h"

namespace game {

// Wanders within the box `boundCenter` +- `boundSize` / 2 (world axes).
class NpcWanderInBox : public WanderWithPauses {
public:
    NpcWanderInBox() : WanderWithPauses(1.0f) {}
    static void Describe(engine::TypeBuilder<NpcWanderInBox>& t);

private:
    engine::Vector3 WishPoint(engine::Random& random) const override;

    engine::SharedVector3 _boundCenter;
    engine::SharedVector3 _boundSize;
};

}  // namespace game
