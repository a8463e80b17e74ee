/*
 * Relays a hot-bar toggle's change to the inventory and then to the hot bar's title, taking the
 * slot number from the toggle's sibling position.
 */
#include "game/ui/InventoryToggleUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/InventoryStackMove.h"

namespace game {

void InventoryToggleUI::OnToggleValueChanged(bool isOn) {
    const int index = GetTransform().SiblingIndex();
    if (InventoryController* inventory = HubInventory()) inventory->SetItemActive(isOn, index);
    // The inventory is switched first, so an empty menu reference costs only the title.
    HotBarMenu* hotBar = _hotBarMenu.Get();
    if (!hotBar) return;
    if (isOn) {
        hotBar->ShowItemTitle(index);
    } else {
        hotBar->HideItemTitle();
    }
}

void InventoryToggleUI::Describe(engine::TypeBuilder<InventoryToggleUI>& t) {
    t.Field("_hotBarMenu", &InventoryToggleUI::_hotBarMenu)
        .Method("OnToggleValueChanged", &InventoryToggleUI::OnToggleValueChanged);
}

}  // namespace game
