#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class NPCBase;
class Player;
class StrayPet;

// The stray's trigger volume: tells it who came near and who left. The player is tested first,
// then residents; anything else is ignored.
class StrayPetInteraction : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<StrayPetInteraction>& t);

private:
    using PlayerStep = void (StrayPet::*)(Player&);
    using ResidentStep = void (StrayPet::*)(NPCBase&);
    void Route(engine::Collider& other, PlayerStep onPlayer, ResidentStep onResident) const;

    engine::Ref<StrayPet> _pet;
};

}  // namespace game
