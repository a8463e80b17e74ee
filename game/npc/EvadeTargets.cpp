/*
 * Keeps the list of those fled from and picks one as current. Add and Remove report whether the
 * pick was set anew, so the caller knows when to write the tree's target again.
 */
#include "game/npc/EvadeTargets.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace game {

bool EvadeTargets::Add(engine::GameObject& target, bool isPlayer) {
    _evadeTargetList.emplace_back(&target);
    if (isPlayer) {
        _isEvadingPlayer = true;
    } else if (_isEvadingPlayer) {
        // A resident arriving while the player is in joins the list but does not take over.
        return false;
    }
    _lastEvadeTarget = engine::Ref<engine::GameObject>(&target);
    return true;
}

bool EvadeTargets::Remove(const engine::GameObject& target, bool isPlayer) {
    if (isPlayer) _isEvadingPlayer = false;
    const auto found = std::find_if(_evadeTargetList.begin(), _evadeTargetList.end(),
                                    [&target](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == &target; });
    if (found == _evadeTargetList.end()) return false;
    _evadeTargetList.erase(found);
    if (_evadeTargetList.empty()) {
        _lastEvadeTarget = {};
        return false;
    }
    if (_lastEvadeTarget.Get() != &target) return false;
    // The oldest remaining entry takes over: with A, the player and B in the list, the player
    // leaving turns the flight back to A.
    _lastEvadeTarget = _evadeTargetList.front();
    return true;
}

void EvadeTargets::WriteEvade(engine::BehaviorTree* tree) const {
    if (tree) tree->SetVariableValue("Evade", !IsEmpty());
}

void EvadeTargets::WriteEvadeTarget(engine::BehaviorTree* tree) const {
    engine::GameObject* target = LastEvadeTarget();
    if (tree) tree->SetVariableValue("EvadeTarget", target ? &target->GetTransform() : nullptr);
}

}  // namespace game
