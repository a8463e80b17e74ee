#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

#include <any>
#include <array>

namespace game {

// Runs the callback a tree was handed (a trick's completion) with the values of `parameter1`
// to `parameter4`, up to the first that is unbound. A callback that throws fails the task.
class Callback : public engine::Action {
public:
    static constexpr size_t MAX_PARAMETERS = 4;

    static void Describe(engine::TypeBuilder<Callback>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedAction _action;
    engine::GenericVariable _parameter1;
    engine::GenericVariable _parameter2;
    engine::GenericVariable _parameter3;
    engine::GenericVariable _parameter4;
    // Kept between runs, so running a callback takes no new memory.
    std::array<std::any, MAX_PARAMETERS> _values;
};

}  // namespace game
