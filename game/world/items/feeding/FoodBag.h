#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/PlainItem.h"

namespace game {

// A bag of food carried in the inventory; its amount is the portions left and its pet type the
// animals it feeds. Tapping a bowl (or, for hamsters, the cage) with it in the hand pours it.
class FoodBag : public PlainItem {
public:
    static void Describe(engine::TypeBuilder<FoodBag>& t) { t.Base<PlainItem>(); }
};

}  // namespace game
