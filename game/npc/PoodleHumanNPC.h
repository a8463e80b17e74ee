#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/npc/NPCBase.h"

namespace game {

class PoodleFamilyNPC;

// One of the poodle family's two people; the family's tree moves them together with their dogs.
class PoodleHumanNPC : public NPCBase {
public:
    void InitBehaviourValues() override {}
    HouseNPC* GetHouse() const override { return House(); }
    // The family's house.
    HouseNPC* House() const;

    void SetActingTogether(bool isActingTogether);
    // The owner frowns when the player taps one of the family's dogs; the reaction effects come
    // with the residents' presentation.
    void ShowNegativeParticle() {}

    static void Describe(engine::TypeBuilder<PoodleHumanNPC>& t);

private:
    engine::Ref<PoodleFamilyNPC> _poodleFamilyNpc;
};

}  // namespace game
