/*
 * Turns the action into the cage's own open-or-close call, using a checked cast that yields null
 * for other items.
 */
#include "game/ui/HamsterCageDoorAction.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/hamster/HamsterCage.h"

namespace game {

void HamsterCageDoorAction::Perform(Item& item) const {
    if (auto* cage = dynamic_cast<HamsterCage*>(&item)) cage->OpenCloseCage();
}

void HamsterCageDoorAction::Describe(engine::TypeBuilder<HamsterCageDoorAction>& t) { t.Base<ItemAction>(); }

}  // namespace game
