/*
 * Hands the resident's waypoint route to its behaviour tree, if it has one.
 */
#include "game/npc/HumanNPC.h"

#include "engine/bt/BehaviorTree.h"

namespace game {

void HumanNPC::InitBehaviourValues() {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("PatrolWaypointList", _patrolWayPoints);
}

}  // namespace game
