#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class VendorItemMenu;

// One amount choice of the item detail, on its toggle: turned on, it applies its amount.
class AmountSelectionUI : public engine::Component {
public:
    int Amount() const { return _amount; }
    void SetIsOnWithoutNotify(bool isOn);
    void OnToggleStatusChanged(bool isOn);

    void OnDisable() override;

    static void Describe(engine::TypeBuilder<AmountSelectionUI>& t);

private:
    void ShowSelected(bool isSelected) const;

    engine::Ref<VendorItemMenu> _vendorItemMenu;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::ui::Text> _amountText;
    int _amount = 1;
    engine::Color _selectedColor = engine::Color::Black();
    engine::Color _defaultColor = engine::Color::Black();
};

}  // namespace game
