#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class HotBarMenu;

// On a hot-bar slot toggle: the slot's index is the toggle's place among its siblings.
class InventoryToggleUI : public engine::Component {
public:
    // On: the slot's first item into the hand and its title shown; off: the hand emptied.
    void OnToggleValueChanged(bool isOn);

    static void Describe(engine::TypeBuilder<InventoryToggleUI>& t);

private:
    engine::Ref<HotBarMenu> _hotBarMenu;
};

}  // namespace game
