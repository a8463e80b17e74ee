/*
 * Passes a tap on to the dog's owner and gives the dog's tree the house bounds and the
 * acting-together switch.
 */
#include "game/npc/PoodleNPC.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/npc/HouseNPC.h"
#include "game/npc/PoodleHumanNPC.h"

namespace game {

void PoodleNPC::WorldInteract(Player&) {
    if (PoodleHumanNPC* owner = _owner.Get()) owner->ShowNegativeParticle();
}

void PoodleNPC::SetActingTogether(bool isActingTogether) {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("IsActingTogether", isActingTogether);
}

void PoodleNPC::InitBehaviourTreeValues() {
    engine::BehaviorTree* tree = BehaviorTree();
    const PoodleHumanNPC* owner = _owner.Get();
    // The house is reached in two steps, from the dog to its owner and from the owner to the
    // family. A break at either one gives null, and the tree's bound variables are then left
    // untouched.
    const HouseNPC* house = owner ? owner->House() : nullptr;
    if (!tree || !house) return;
    tree->SetVariableValue("HouseBoundCenter", house->Center());
    tree->SetVariableValue("HouseBoundSize", house->Size());
}

void PoodleNPC::Describe(engine::TypeBuilder<PoodleNPC>& t) {
    t.Base<PetBase>().Field("_owner", &PoodleNPC::_owner).Field("_speed", &PoodleNPC::_speed).Min(0);
}

}  // namespace game
