#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds when the house door is shut.
class IsDoorClosed : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<IsDoorClosed>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedHouseDoor _sharedHouseDoor;
};

}  // namespace game
