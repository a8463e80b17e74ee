#pragma once

#include "game/pets/tricks/PetAction.h"

#include <string>

namespace game {

// A one-off animation (roll over, give paw): the tree fires the animator trigger (event
// "TriggerAction"), waits for the state and calls back for the item, the reward and the energy.
class TriggerPetAction : public PetAction {
public:
    void Perform(Pet& pet) const override;

    static void Describe(engine::TypeBuilder<TriggerPetAction>& t);

private:
    std::string _actionName;
    std::string _stateName;
};

}  // namespace game
