/*
 * Takes the person's house from the family and passes the acting-together switch to the person's
 * own tree. NPCBase asks for the house through GetHouse when that tree starts.
 */
#include "game/npc/PoodleHumanNPC.h"

#include "engine/bt/BehaviorTree.h"
#include "game/npc/PoodleFamilyNPC.h"

namespace game {

HouseNPC* PoodleHumanNPC::House() const {
    const PoodleFamilyNPC* family = _poodleFamilyNpc.Get();
    // Without a family there is no house, and no bounds are written.
    return family ? family->FamilyHouse() : nullptr;
}

void PoodleHumanNPC::SetActingTogether(bool isActingTogether) {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("IsActingTogether", isActingTogether);
}

void PoodleHumanNPC::Describe(engine::TypeBuilder<PoodleHumanNPC>& t) {
    t.Base<NPCBase>().Field("_poodleFamilyNpc", &PoodleHumanNPC::_poodleFamilyNpc);
}

}  // namespace game
