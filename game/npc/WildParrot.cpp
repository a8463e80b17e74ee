/*
 * Keeps the parrot's behaviour tree informed of whom to evade. The Entered and Exited methods
 * reduce each visitor to its game object and a player flag, and AddEvadeTarget and
 * RemoveEvadeTarget pass these to _evadeTargets. That list reports whether the target to evade has
 * changed, which decides how much is written to the tree.
 */
#include "game/npc/WildParrot.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/npc/DogNPC.h"
#include "game/npc/NPCBase.h"
#include "game/world/Player.h"

namespace game {

void WildParrot::InitBehaviourTreeValues() {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("PatrolWaypointList", _patrolWayPoints);
}

void WildParrot::OnPlayerEntered(Player& player) { AddEvadeTarget(player.Owner(), true); }
void WildParrot::OnPlayerExited(Player& player) { RemoveEvadeTarget(player.Owner(), true); }
void WildParrot::OnResidentEntered(NPCBase& resident) { AddEvadeTarget(resident.Owner(), false); }
void WildParrot::OnResidentExited(NPCBase& resident) { RemoveEvadeTarget(resident.Owner(), false); }

void WildParrot::OnDogEntered(DogNPC& dog) {
    dog.ChaseParrot(*this);
    AddEvadeTarget(dog.Owner(), false);
}

void WildParrot::OnDogExited(DogNPC& dog) { RemoveEvadeTarget(dog.Owner(), false); }

void WildParrot::AddEvadeTarget(engine::GameObject& target, bool isPlayer) {
    const bool isNewTarget = _evadeTargets.Add(target, isPlayer);
    engine::BehaviorTree* tree = BehaviorTree();
    // Written on every contact, while the flight mode and the target below are written only when
    // Add reports a new target.
    _evadeTargets.WriteEvade(tree);
    if (!isNewTarget) return;
    // A resident or dog as new target sets this true, the player sets it false.
    if (tree) tree->SetVariableValue("TriggerFlying", !isPlayer);
    _evadeTargets.WriteEvadeTarget(tree);
}

void WildParrot::RemoveEvadeTarget(const engine::GameObject& target, bool isPlayer) {
    // Back to an earlier target, the parrot keeps flying or walking as it was.
    const bool isNewTarget = _evadeTargets.Remove(target, isPlayer);
    _evadeTargets.WriteEvade(BehaviorTree());
    if (isNewTarget) _evadeTargets.WriteEvadeTarget(BehaviorTree());
}

void WildParrot::Describe(engine::TypeBuilder<WildParrot>& t) {
    t.Base<PetBase>().Field("_patrolWayPoints", &WildParrot::_patrolWayPoints);
}

}  // namespace game
