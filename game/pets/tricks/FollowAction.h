#pragma once

#include "game/pets/tricks/PetAction.h"

#include <vector>

namespace game {

// "Follow me" and the like: the pet takes a state (FOLLOW walks after the player) at a distance
// that shrinks as it grows more loyal.
class FollowAction : public PetAction {
public:
    void Perform(Pet& pet) const override;
    bool CoversLevels(int levelCount) const override;

    static void Describe(engine::TypeBuilder<FollowAction>& t);

private:
    game::PetState _petState = game::PetState::NONE;
    std::vector<float> _distancePerLevel;
};

}  // namespace game
