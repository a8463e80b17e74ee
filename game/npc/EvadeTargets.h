#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class BehaviorTree;
}

namespace game {

// What an animal of the streets is fleeing from: everyone inside its trigger, in the order they
// came (the same one may be in twice). The player, once in, stays the one fled from while the
// others come and go. The animal writes "Evade" and "EvadeTarget" to its tree from here.
class EvadeTargets {
public:
    // Appends the target; true when it became the one fled from.
    bool Add(engine::GameObject& target, bool isPlayer);
    // Drops the first entry of the target; true when another entry became the one fled from
    // (not when the list ran empty, nor when the one fled from stayed).
    bool Remove(const engine::GameObject& target, bool isPlayer);

    bool IsEmpty() const { return _evadeTargetList.empty(); }
    bool IsEvadingPlayer() const { return _isEvadingPlayer; }
    engine::GameObject* LastEvadeTarget() const { return _lastEvadeTarget.Get(); }

    // "Evade": anyone to flee from.
    void WriteEvade(engine::BehaviorTree* tree) const;
    // "EvadeTarget": the one fled from.
    void WriteEvadeTarget(engine::BehaviorTree* tree) const;

private:
    std::vector<engine::Ref<engine::GameObject>> _evadeTargetList;
    engine::Ref<engine::GameObject> _lastEvadeTarget;
    bool _isEvadingPlayer = false;
};

}  // namespace game
