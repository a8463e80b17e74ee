#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/ThrowableItem.h"

namespace game {

// A treat: the pet that takes it eats it at once, gaining experience and food.
class DogTreat : public ThrowableItem {
public:
    void Use(Pet& pet) override;

    static void Describe(engine::TypeBuilder<DogTreat>& t);

private:
    int _experienceValue = 5;
    int _foodValue = 5;
};

}  // namespace game
