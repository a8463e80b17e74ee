#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

#include <vector>

namespace game {

// Walks the pet to the nearest free item of the listed definitions in one table of the world-item
// registry, passing over items that are out of reach, taken, put away or gone on the way; Success on arrival at
// a free one, with the item in `itemFound` and its transform in `targetTransform`. Fails when
// nothing is (left) to go to, or when `maximalDuration` passes first (an item out of reach).
class ItemSearch : public engine::NavMovement {
public:
    static constexpr float DEFAULT_MAXIMAL_DURATION = 30.0f;

    static void Describe(engine::TypeBuilder<ItemSearch>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

protected:
    // The registry's items of these definitions, in its order.
    virtual std::vector<Item*> Candidates(const ItemController& registry, const std::vector<const ItemData*>& kinds) const = 0;

private:
    // The nearest candidate becomes the current item (its use distance the arrival distance); false without one.
    bool ChooseNearest();
    // The nearest candidate the agent can head for becomes the destination; those it cannot
    // reach leave the candidates. False when none is left.
    bool HeadForNearest();
    // Drops the current item, then heads for the nearest of the rest.
    bool MoveOn();
    bool SendDestination();

    SharedPet _sharedPet;
    engine::SharedFloat _waypointPauseDuration{0.0f};
    SharedItemController _itemController;
    SharedItem _itemFound;
    engine::SharedTransform _targetTransform;
    SharedItemDataList _targetItemDataList;
    engine::SharedFloat _maximalDuration{DEFAULT_MAXIMAL_DURATION};

    double _itemReachedTime = -1.0;
    float _currentDuration = 0.0f;
    std::vector<engine::Ref<Item>> _itemsFound;
    engine::Ref<Item> _currentItem;
};

}  // namespace game
