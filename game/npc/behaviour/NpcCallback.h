#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Runs the callback the code handed to the tree (`action`) with `value` as its one argument;
// fails when no callback is bound.
class NpcCallback : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<NpcCallback>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedCallback _action;
    engine::SharedBool _value;
};

}  // namespace game
