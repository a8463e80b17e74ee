#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "game/world/WorldAreaType.h"

namespace game {

// Marks an area of the world (its trigger volume) for the area quests: the beach or the park.
class WorldArea : public engine::Component {
public:
    game::WorldAreaType WorldAreaType() const { return _worldAreaType; }

    static void Describe(engine::TypeBuilder<WorldArea>& t) {
        t.Field("_worldAreaType", &WorldArea::_worldAreaType);
    }

private:
    game::WorldAreaType _worldAreaType = game::WorldAreaType::PARK;
};

}  // namespace game
