#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/object/Ref.h"

namespace game {

// Hears when a behaviour tree starts, for as long as its owner lives: the people of the streets
// hand their values to their trees then.
class TreeStartHook {
public:
    // Starts listening (once); a tree already running is reported at once.
    void Listen(engine::BehaviorTree* tree, engine::BehaviorTree::StartListener listener) {
        if (!tree || _listenerId != 0) return;
        _tree = engine::Ref<engine::BehaviorTree>(tree);
        _listenerId = tree->AddStartListener(std::move(listener));
    }
    void Stop() {
        if (engine::BehaviorTree* tree = _tree.Get(); tree && _listenerId != 0) tree->RemoveStartListener(_listenerId);
        _listenerId = 0;
    }

private:
    engine::Ref<engine::BehaviorTree> _tree;
    int _listenerId = 0;
};

}  // namespace game
