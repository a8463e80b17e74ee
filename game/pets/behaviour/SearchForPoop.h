#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/ItemSearch.h"

namespace game {

// The nearest poop of the listed kinds, for the animals that tidy up after others.
class SearchForPoop : public ItemSearch {
public:
    static void Describe(engine::TypeBuilder<SearchForPoop>& t);

protected:
    std::vector<Item*> Candidates(const ItemController& registry, const std::vector<const ItemData*>& kinds) const override;
};

}  // namespace game
