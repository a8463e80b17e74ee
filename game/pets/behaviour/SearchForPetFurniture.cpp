/*
 * Limits the inherited item search to pet furniture by supplying the registry's list for the given
 * kinds; the rest of the search is the base's.
 */
#include "game/pets/behaviour/SearchForPetFurniture.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/ItemController.h"

namespace game {

void SearchForPetFurniture::Describe(engine::TypeBuilder<SearchForPetFurniture>& t) { t.Base<ItemSearch>(); }

std::vector<Item*> SearchForPetFurniture::Candidates(const ItemController& registry, const std::vector<const ItemData*>& kinds) const {
    return registry.GetPetFurniture(kinds);
}

}  // namespace game
