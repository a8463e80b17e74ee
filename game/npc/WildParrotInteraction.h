/*
 * Declares the component that passes trigger contacts on to a wild parrot, with one pointer type
 * per kind of visitor so that a single Route serves both entry and exit.
 */
#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class DogNPC;
class NPCBase;
class Player;
class WildParrot;

// The wild parrot's trigger volume: the player, then residents, then residents' dogs.
class WildParrotInteraction : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<WildParrotInteraction>& t);

private:
    using PlayerStep = void (WildParrot::*)(Player&);
    using ResidentStep = void (WildParrot::*)(NPCBase&);
    using DogStep = void (WildParrot::*)(DogNPC&);
    // The three steps must belong to the same event, all entering or all exiting.
    void Route(engine::Collider& other, PlayerStep onPlayer, ResidentStep onResident, DogStep onDog) const;

    engine::Ref<WildParrot> _pet;
};

}  // namespace game
