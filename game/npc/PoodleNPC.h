#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/pets/PetBase.h"

namespace game {

class PoodleHumanNPC;

// One of the poodle family's dogs; it stays in the family's house box unless the family acts
// together.
class PoodleNPC : public PetBase {
public:
    // A tap makes its owner frown.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}
    void SetActingTogether(bool isActingTogether);

    static void Describe(engine::TypeBuilder<PoodleNPC>& t);

protected:
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override { _movementSpeed = _speed; }
    void UpdateValues() override {}
    void OnSlope() override {}

private:
    engine::Ref<PoodleHumanNPC> _owner;
    float _speed = 0.6f;
};

}  // namespace game
