#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/PlainItem.h"

namespace game {

// A bag of litter carried in the inventory; its amount is the portions left. Tapping a cat
// litter box with it in the hand refills the box.
class LitterBag : public PlainItem {
public:
    static void Describe(engine::TypeBuilder<LitterBag>& t) { t.Base<PlainItem>(); }
};

}  // namespace game
