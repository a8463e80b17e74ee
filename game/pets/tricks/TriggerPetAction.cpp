/*
 * Starts an animation trick by sending the tree its action name, state name and completion
 * callback.
 */
#include "game/pets/tricks/TriggerPetAction.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void TriggerPetAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    // Created before the event, because this call also puts the pet into its waiting state.
    engine::TreeCallback completion = AwaitCompletion(pet);
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) {
        tree->SendEvent("TriggerAction", _actionName, _stateName, completion);
    }
}

void TriggerPetAction::Describe(engine::TypeBuilder<TriggerPetAction>& t) {
    t.Base<PetAction>()
        .Field("_actionName", &TriggerPetAction::_actionName)
        .Field("_stateName", &TriggerPetAction::_stateName);
}

}  // namespace game
