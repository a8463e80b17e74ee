#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/hamster/HamsterCageItem.h"

namespace game {

// The cage's way out: using it takes the hamster out of the cage.
class HamsterCageExit : public HamsterCageItem {
public:
    bool CanUse() const override { return true; }
    void Use(Hamster& hamster) override;

    static void Describe(engine::TypeBuilder<HamsterCageExit>& t) { t.Base<HamsterCageItem>(); }
};

}  // namespace game
