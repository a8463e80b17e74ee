#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

namespace game {

class StrayPet;

// A stray of the streets in a tree variable. It lives apart from the owned pets' kinds, since a
// stray's posture is its own.
using SharedStrayPet = engine::SharedVariable<engine::Ref<StrayPet>>;

// The stray leaves a poop where it stands.
class StrayPoop : public engine::Action {
public:
    // Registers the SharedStrayPet kind with the trees.
    static void RegisterVariableKind();
    static void Describe(engine::TypeBuilder<StrayPoop>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedStrayPet _sharedStrayPet;
};

}  // namespace game
