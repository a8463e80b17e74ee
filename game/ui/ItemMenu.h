#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

class Item;

// The holder of the radial item menu; shown and hidden by plain activation.
class ItemMenu : public engine::Component {
public:
    void SetVisible(Item* item, bool isShow);

    static void Describe(engine::TypeBuilder<ItemMenu>&) {}
};

}  // namespace game
