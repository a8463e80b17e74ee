#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/UseHamsterCageItem.h"
#include "game/world/items/hamster/HamsterCageItemType.h"

namespace game {

using SharedHamsterCageItemType = engine::SharedVariable<HamsterCageItemType>;

// Walks a hamster inside its cage to the part of the kind asked for; on arrival hands the part
// and its transform to the tree, or fails when the part is taken or the cage has none.
class SearchHamsterCageItem : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<SearchHamsterCageItem>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    // The current cage's part of the kind asked for; null for no hamster, no cage or no such part.
    HamsterCageItem* FindPart() const;

    SharedPet _sharedPet;
    SharedHamsterCageItem _itemFound;
    engine::SharedTransform _targetTransform;
    SharedHamsterCageItemType _itemType{HamsterCageItemType::WHEEL};

    engine::Ref<HamsterCageItem> _currentItem;
};

}  // namespace game
