#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Sets a bool of the animator on the owner or below it (a resident's wave); fails without one.
class NpcAnimatorBool : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<NpcAnimatorBool>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedString _parameter;
    engine::SharedBool _value{true};
};

}  // namespace game
