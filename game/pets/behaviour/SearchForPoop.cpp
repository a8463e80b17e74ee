/*
 * Feeds the inherited item search with the registry's poops of the given kinds; the rest of the
 * search is the base's.
 */
#include "game/pets/behaviour/SearchForPoop.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/ItemController.h"

namespace game {

void SearchForPoop::Describe(engine::TypeBuilder<SearchForPoop>& t) { t.Base<ItemSearch>(); }

std::vector<Item*> SearchForPoop::Candidates(const ItemController& registry, const std::vector<const ItemData*>& kinds) const {
    return registry.GetPoops(kinds);
}

}  // namespace game
