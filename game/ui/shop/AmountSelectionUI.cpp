/*
 * Links one toggle to a fixed amount in the vendor's item menu. A toggle change recolours the
 * label, and turning on also sends the amount to the menu.
 */
#include "game/ui/shop/AmountSelectionUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/shop/VendorItemMenu.h"

namespace game {

// Sets only the toggle; this method touches neither the label's colour nor the menu's amount.
void AmountSelectionUI::SetIsOnWithoutNotify(bool isOn) {
    if (engine::ui::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(isOn);
}

void AmountSelectionUI::OnToggleStatusChanged(bool isOn) {
    ShowSelected(isOn);
    // Turning off only recolours, so when the choice moves to another toggle, just the newly
    // chosen one sets the amount.
    if (!isOn) return;
    if (VendorItemMenu* menu = _vendorItemMenu.Get()) menu->SetAmount(_amount);
}

// Puts the label back to its default colour but leaves the toggle's state alone.
void AmountSelectionUI::OnDisable() { ShowSelected(false); }

void AmountSelectionUI::ShowSelected(bool isSelected) const {
    if (engine::ui::Text* text = _amountText.Get()) text->SetColor(isSelected ? _selectedColor : _defaultColor);
}

void AmountSelectionUI::Describe(engine::TypeBuilder<AmountSelectionUI>& t) {
    t.Field("_vendorItemMenu", &AmountSelectionUI::_vendorItemMenu)
        .Field("_toggle", &AmountSelectionUI::_toggle)
        .Field("_amountText", &AmountSelectionUI::_amountText)
        .Field("_amount", &AmountSelectionUI::_amount).Min(1)
        .Field("_selectedColor", &AmountSelectionUI::_selectedColor)
        .Field("_defaultColor", &AmountSelectionUI::_defaultColor)
        .Method("OnToggleStatusChanged", &AmountSelectionUI::OnToggleStatusChanged);
}

}  // namespace game
