#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/hamster/HamsterCageItem.h"

namespace game {

// The cage's drinking bottle: a hamster drinks from the cage's food store, a unit at a time,
// until it is no longer hungry or the store runs dry.
class HamsterCageBottle : public HamsterCageItem {
public:
    bool CanUse() const override;
    void Use(Hamster& hamster) override;

    static void Describe(engine::TypeBuilder<HamsterCageBottle>& t) {
        t.Base<HamsterCageItem>().Field("_hungryPerFood", &HamsterCageBottle::_hungryPerFood).Min(0);
    }

private:
    float _hungryPerFood = 30.0f;
};

}  // namespace game
