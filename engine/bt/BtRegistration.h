#pragma once

namespace engine {

// The behaviour-tree asset and component, the stock composites, decorators and tasks, and the
// stock variable kinds.
void RegisterBehaviourTrees();

}  // namespace engine
