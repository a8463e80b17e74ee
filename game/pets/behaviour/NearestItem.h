#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class Item;

// The live item strictly nearest the point (the first of equally near ones); null when none is
// left. With `dropGone`, entries whose item no longer exists leave the list on the way.
Item* NearestItem(std::vector<engine::Ref<Item>>& items, engine::Vector3 point, bool dropGone);

}  // namespace game
