#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/ui/ItemAction.h"

namespace game {

// Opens a hamster cage's closed door and closes an open one; on any other item it does nothing.
class HamsterCageDoorAction : public ItemAction {
public:
    void Perform(Item& item) const override;
    static void Describe(engine::TypeBuilder<HamsterCageDoorAction>& t);
};

}  // namespace game
