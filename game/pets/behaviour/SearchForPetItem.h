#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "game/pets/behaviour/SharedVariables.h"

#include <vector>

namespace game {

// Chases the nearest pet item (a toy) of one definition, following it as it moves, and uses it
// once each time it reaches it. Runs until the tree ends it; Success at once when the registry
// has no such items at all.
class SearchForPetItem : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<SearchForPetItem>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    void ChooseNearest(std::vector<Item*> items);
    // Heads for the point; a point that has not moved is not sent again, since every new
    // destination starts a path search the arrival waits for.
    void Follow(engine::Vector3 point);
    // Farther from the item, flat, than the arrival distance.
    bool HasLeft(const Item& item) const;

    SharedPet _sharedPet;
    SharedItemController _itemController;
    SharedItemData _targetItemData;

    engine::Ref<Item> _currentItem;
    // The item used at this arrival: using it again waits until the pet has left and come back.
    engine::Ref<Item> _usedItem;
    std::vector<engine::Ref<Item>> _candidates;
    engine::Vector3 _lastSent;
    bool _hasSent = false;
};

}  // namespace game
