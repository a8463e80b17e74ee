#include "game/world/items/hamster/HamsterCageBottle.h"

#include "game/pets/Hamster.h"
#include "game/pets/PetSettings.h"
#include "game/world/items/hamster/HamsterCage.h"

namespace game {
namespace {

constexpr float DEFAULT_FOOD_LIMIT = 80.0f;

}  // namespace

bool HamsterCageBottle::CanUse() const {
    const game::HamsterCage* cage = HamsterCage();
    return HamsterCageItem::CanUse() && cage && cage->CurrentAmount() >= 1;
}

void HamsterCageBottle::Use(Hamster& hamster) {
    HamsterCageItem::Use(hamster);
    game::HamsterCage* cage = HamsterCage();
    if (!cage) return;
    const float limit = hamster.PetSettings() ? hamster.PetSettings()->FoodEnergyLimit() : DEFAULT_FOOD_LIMIT;
    // The test comes before each unit, so the last one may carry the food past the limit.
    while (cage->CurrentAmount() >= 1 && hamster.Food() < limit) {
        hamster.UpdateHungry(_hungryPerFood);
        cage->SetCurrentAmount(cage->CurrentAmount() - 1);
    }
    cage->UpdateWaterTransform();
}

}  // namespace game
