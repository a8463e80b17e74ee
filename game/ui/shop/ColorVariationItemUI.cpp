/*
 * Shows one colour variant as a toggle and reports its index to the item menu when chosen. SetData
 * supplies the index, the colour and the menu; until then the index is 0 and no menu is told.
 */
#include "game/ui/shop/ColorVariationItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/ui/shop/VendorItemMenu.h"

namespace game {

engine::ui::Toggle* ColorVariationItemUI::Toggle() const { return _toggle.Get(); }

void ColorVariationItemUI::SetData(int index, engine::Color color, VendorItemMenu* vendorItemMenu) {
    _index = index;
    _vendorItemMenu = engine::Ref<VendorItemMenu>(vendorItemMenu);
    if (engine::ui::Image* image = _colorImage.Get()) image->SetColor(color);
}

void ColorVariationItemUI::OnToggleValueChanged(bool isOn) {
    // A swatch turning off stays silent, so moving from one colour to another gives one click and
    // one selection.
    if (!isOn) return;
    // The sound doesn't depend on the menu: it is raised even if the menu is gone.
    if (_audioEvent) _audioEvent->Raise(_clickClipHolder);
    if (VendorItemMenu* menu = _vendorItemMenu.Get()) menu->OnColorVariationSelected(_index);
}

void ColorVariationItemUI::Describe(engine::TypeBuilder<ColorVariationItemUI>& t) {
    t.Field("_colorImage", &ColorVariationItemUI::_colorImage)
        .Field("_toggle", &ColorVariationItemUI::_toggle)
        .Field("_clickClipHolder", &ColorVariationItemUI::_clickClipHolder)
        .Field("_audioEvent", &ColorVariationItemUI::_audioEvent)
        .Method("OnToggleValueChanged", &ColorVariationItemUI::OnToggleValueChanged);
}

}  // namespace game
