#pragma once

#include "game/pets/tricks/PetAction.h"

namespace game {

// A jump through a hoop placed in the world; there is nothing to jump through without one.
class HoopJumpPetAction : public PetAction {
public:
    void Perform(Pet& pet) const override;
    bool IsAvailable(const Pet& pet) const override;

    static void Describe(engine::TypeBuilder<HoopJumpPetAction>& t);

private:
    ItemData* _hoopItemData = nullptr;
};

}  // namespace game
