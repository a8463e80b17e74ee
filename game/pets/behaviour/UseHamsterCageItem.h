#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

class HamsterCageItem;

using SharedHamsterCageItem = engine::SharedVariable<engine::Ref<HamsterCageItem>>;

// The hamster starts (`isUse`) or stops using a part of its cage: the wheel, the bottle, the
// exit. Fails quietly without the part or with any other animal.
class UseHamsterCageItem : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<UseHamsterCageItem>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedHamsterCageItem _sharedItem;
    SharedPet _sharedPet;
    engine::SharedBool _isUse{false};
};

}  // namespace game
