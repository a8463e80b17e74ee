#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/doors/DoorCheckpoint.h"

namespace game {

class StrayPet;

// The shelter's walk-in door: a leashed stray brought along is taken in for a reward; otherwise
// the player goes into the shelter.
class AnimalShelterNPC : public DoorCheckpoint {
public:
    // Takes in a stray that is on the leash (LEASH state): it leaves the street, the capture
    // is recorded and the reward popup opens. A stray in any other state is left alone.
    void CaptureStrayPet(StrayPet& strayPet);

    static void Describe(engine::TypeBuilder<AnimalShelterNPC>& t) { t.Base<DoorCheckpoint>(); }

protected:
    // A leash with a stray in the hand: the capture, and nothing else. Otherwise the shelter.
    void OnDoorEntered() override;
};

}  // namespace game
