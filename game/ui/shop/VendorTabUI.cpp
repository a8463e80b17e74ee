/*
 * Turns the switching on of a tab into a click sound and a rebuild of the catalogue for its
 * category. Switching off is ignored, since a change of tabs turns one off and another on, and
 * only the new one should build.
 */
#include "game/ui/shop/VendorTabUI.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/ui/shop/VendorMenu.h"

namespace game {

void VendorTabUI::OnToggleStateChanged(bool isOn) {
    if (!isOn) return;
    if (_audioEvent) _audioEvent->Raise(_clickClipHolder);
    if (VendorMenu* menu = _vendorMenu.Get()) menu->ShowCategory(_shopCategory);
}

void VendorTabUI::Describe(engine::TypeBuilder<VendorTabUI>& t) {
    t.Field("_shopCategory", &VendorTabUI::_shopCategory)
        .Field("_vendorMenu", &VendorTabUI::_vendorMenu)
        .Field("_clickClipHolder", &VendorTabUI::_clickClipHolder)
        .Field("_audioEvent", &VendorTabUI::_audioEvent)
        .Method("OnToggleStateChanged", &VendorTabUI::OnToggleStateChanged);
}

}  // namespace game
