#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// The pet starts (`isUse`) or stops using the item: a bowl, a bed.
class UseItem : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<UseItem>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedItem _sharedItem;
    SharedPet _sharedPet;
    engine::SharedBool _isUse{false};
};

}  // namespace game
