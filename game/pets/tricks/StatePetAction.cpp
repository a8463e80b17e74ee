/*
 * Performs posture tricks in two stages. Perform gives the tree its duration and sets the
 * animator's posture flags, then sends an event carrying the completion callback; item, reward and
 * energy wait until the tree runs that callback.
 */
#include "game/pets/tricks/StatePetAction.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/pets/PerLevel.h"

namespace game {
namespace {

// Hashed once at start-up, so Perform passes integers instead of looking the names up.
const int SIT_PARAMETER = engine::Animator::StringToHash("Sit");
const int LAY_PARAMETER = engine::Animator::StringToHash("Lay");

// Used only when the list is empty; a level past its end keeps its last entry.
constexpr float DEFAULT_STATE_DURATION = 10.0f;

}  // namespace

void StatePetAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    engine::BehaviorTree* tree = pet.BehaviorTree();
    // The level is read before any reward is paid. With durations 5 and 8, level 0 gives 5 and
    // level 3 gives 8.
    if (tree) tree->SetVariableValue("StateDuration", AtLevel(_stateDuration, pet.Level(), DEFAULT_STATE_DURATION));
    if (engine::Animator* animator = pet.Animator()) {
        // Both flags are written each time, so going from sitting to lying also clears the sit
        // flag when the trick authors it false.
        animator->SetBool(SIT_PARAMETER, _sitAnimatorValue);
        animator->SetBool(LAY_PARAMETER, _layAnimatorValue);
    }
    // Taps are blocked before the event goes out, so the pet is already waiting when the tree
    // reacts.
    engine::TreeCallback completion = AwaitCompletion(pet);
    if (tree) tree->SendEvent("StateAction", _waitForState, _petState, completion);
}

bool StatePetAction::CoversLevels(int levelCount) const {
    return static_cast<int>(_stateDuration.size()) >= levelCount;
}

void StatePetAction::Describe(engine::TypeBuilder<StatePetAction>& t) {
    t.Base<PetAction>()
        .Field("_sitAnimatorValue", &StatePetAction::_sitAnimatorValue)
        .Field("_layAnimatorValue", &StatePetAction::_layAnimatorValue)
        .Field("_waitForState", &StatePetAction::_waitForState)
        .Field("_petState", &StatePetAction::_petState)
        .Field("_stateDuration", &StatePetAction::_stateDuration);
}

}  // namespace game
