#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/ItemSearch.h"

namespace game {

// The nearest free food bowl, bed, hoop... of the listed kinds: the registry's pet furniture.
class SearchForPetFurniture : public ItemSearch {
public:
    static void Describe(engine::TypeBuilder<SearchForPetFurniture>& t);

protected:
    std::vector<Item*> Candidates(const ItemController& registry, const std::vector<const ItemData*>& kinds) const override;
};

}  // namespace game
