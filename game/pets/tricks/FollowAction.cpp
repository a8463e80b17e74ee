/*
 * Performs a trick that finishes within the call: the base step, then item and reward, then the
 * pet's new state and its distance for the behavior tree, with no completion callback.
 */
#include "game/pets/tricks/FollowAction.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/pets/PerLevel.h"
#include "game/world/Player.h"

namespace game {
namespace {

// Used only when the list is empty; a level past its end keeps its last entry.
constexpr float DEFAULT_FOLLOW_DISTANCE = 2.0f;

}  // namespace

void FollowAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    Reward(pet, HandleRequiredItem(pet));
    pet.SetPetState(_petState);
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) {
        // With distances 3, 2 and 1.5, level 1 gives 2 and level 5 keeps 1.5.
        tree->SetVariableValue("TargetDistance", AtLevel(_distancePerLevel, pet.Level(), DEFAULT_FOLLOW_DISTANCE));
    }
    // Only FOLLOW ends the player's current interaction.
    if (_petState != game::PetState::FOLLOW) return;
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
}

// Levels count from 0, so a levelCount of 5 needs five entries.
bool FollowAction::CoversLevels(int levelCount) const {
    return static_cast<int>(_distancePerLevel.size()) >= levelCount;
}

void FollowAction::Describe(engine::TypeBuilder<FollowAction>& t) {
    t.Base<PetAction>()
        .Field("_petState", &FollowAction::_petState)
        .Field("_distancePerLevel", &FollowAction::_distancePerLevel);
}

}  // namespace game
