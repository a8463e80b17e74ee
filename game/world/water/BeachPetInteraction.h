#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class PetBase;
class WaterAgentMovement;

// The trigger of a dog on the beach: water entering or leaving it goes to the dog's swimming,
// while the dog's tree runs.
class BeachPetInteraction : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<BeachPetInteraction>& t);

private:
    WaterAgentMovement* Movement() const;

    engine::Ref<PetBase> _pet;
    engine::Ref<WaterAgentMovement> _waterAgentMovement;
};

}  // namespace game
