#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds when the item's being free for a pet equals `RequiredBool`.
class CanUseItem : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<CanUseItem>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedItem _item;
    engine::SharedBool _requiredBool{false};
};

}  // namespace game
