#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// The owner stray poops when its time has come (StrayPet::Poop); fails on an object without one.
class NpcStrayPoop : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<NpcStrayPoop>&) {}

    engine::TaskStatus OnUpdate() override;
};

}  // namespace game
