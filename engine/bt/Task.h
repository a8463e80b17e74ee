#pragma once

#include "engine/bt/Node.h"

namespace engine {

// A leaf the game writes: override the hooks of Node. OnUpdate returns Success, Failure or
// Running; a hook that throws fails the task, which is logged once, and the tree goes on.
// Inputs are SharedVariable fields named in Describe, and the type is registered by name:
//   class Fetch : public engine::Action {
//   public:
//       static void Describe(engine::TypeBuilder<Fetch>& t) { t.Field("toy", &Fetch::_toy); }
//       engine::TaskStatus OnUpdate() override;
//   private:
//       engine::SharedGameObject _toy;
//   };
// and its subsystem's registration function calls engine::RegisterType<Fetch>("Fetch").
// A kind of the game's own: using SharedToy = engine::SharedVariable<engine::Ref<Toy>>; and
// engine::RegisterVariableType<engine::Ref<Toy>>("SharedToy") (RegisterVariableType.h).
class Task : public Node {
protected:
    TaskStatus Tick() override { return OnUpdate(); }
};

// A task that does something over one or more ticks.
class Action : public Task {};

// A task that checks something at once. Conditional aborts check it again on later ticks by
// calling OnUpdate alone, so it should not need OnStart to answer.
class Conditional : public Task {
public:
    bool IsGuard() const override { return true; }

protected:
    TaskStatus Reevaluate() override { return OnUpdate(); }
};

}  // namespace engine
