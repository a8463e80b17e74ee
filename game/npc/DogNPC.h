#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/pets/PetBase.h"

namespace game {

class HumanNPC;
class WildParrot;

// A resident's dog: walks and runs with its owner and now and then chases a wild parrot.
class DogNPC : public PetBase {
public:
    void WorldInteract(Player&) override {}
    void StopWorldInteraction(Player&) override {}
    // With a draw below the chase probability the tree follows the parrot; otherwise nothing.
    void ChaseParrot(WildParrot& parrot);

    static void Describe(engine::TypeBuilder<DogNPC>& t);

protected:
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override {}
    void UpdateValues() override {}
    void OnSlope() override {}

private:
    engine::Ref<HumanNPC> _owner;
    float _walkingSpeed = 0.6f;
    float _runningSpeed = 0.6f;
    float _chaseParrotProbability = 0.2f;
};

}  // namespace game
