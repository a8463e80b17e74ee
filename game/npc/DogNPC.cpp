/*
 * Feeds the dog's behaviour tree: its speeds and its owner's transform when the tree's values are
 * set up, and a parrot's transform when a chase is drawn. Without a tree neither writes.
 */
#include "game/npc/DogNPC.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/runtime/Runtime.h"
#include "game/npc/HumanNPC.h"
#include "game/npc/WildParrot.h"

namespace game {

void DogNPC::ChaseParrot(WildParrot& parrot) {
    // The comparison is strict: at the default 0.2 a draw of 0.15 starts the chase, a draw of
    // exactly 0.2 does not.
    if (!(engine::Runtime::Get().GetRandom().Value() < _chaseParrotProbability)) return;
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("FollowPet", true);
    tree->SetVariableValue("FollowPetTransform", &parrot.GetTransform());
}

void DogNPC::InitBehaviourTreeValues() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("WalkSpeed", _walkingSpeed);
    tree->SetVariableValue("RunSpeed", _runningSpeed);
    const HumanNPC* owner = _owner.Get();
    // A null owner is written as a null transform, so the variable is set either way.
    tree->SetVariableValue("Owner", owner ? &owner->GetTransform() : nullptr);
}

void DogNPC::Describe(engine::TypeBuilder<DogNPC>& t) {
    t.Base<PetBase>()
        .Field("_owner", &DogNPC::_owner)
        .Field("_walkingSpeed", &DogNPC::_walkingSpeed).Min(0)
        .Field("_runningSpeed", &DogNPC::_runningSpeed).Min(0)
        .Field("_chaseParrotProbability", &DogNPC::_chaseParrotProbability).Range(0, 1);
}

}  // namespace game
