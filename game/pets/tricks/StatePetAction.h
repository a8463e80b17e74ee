#pragma once

#include "game/pets/tricks/PetAction.h"

#include <string>
#include <vector>

namespace game {

// Sit, lie down and the like: the tree plays the posture (event "StateAction") and, once the
// animation is done, calls back for the item, the reward and the energy.
class StatePetAction : public PetAction {
public:
    void Perform(Pet& pet) const override;
    bool CoversLevels(int levelCount) const override;

    static void Describe(engine::TypeBuilder<StatePetAction>& t);

private:
    bool _sitAnimatorValue = false;
    bool _layAnimatorValue = false;
    std::string _waitForState;
    game::PetState _petState = game::PetState::STAND;
    std::vector<float> _stateDuration;
};

}  // namespace game
