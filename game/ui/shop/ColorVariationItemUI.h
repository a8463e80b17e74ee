#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
class Toggle;
}  // namespace engine::ui

namespace game {

class AudioClipHolder;
class ClipHolderEvent;
class VendorItemMenu;

// One colour swatch of the item detail: turned on, it clicks and chooses its variant.
class ColorVariationItemUI : public engine::Component {
public:
    engine::ui::Toggle* Toggle() const;
    int Index() const { return _index; }

    void SetData(int index, engine::Color color, VendorItemMenu* vendorItemMenu);
    void OnToggleValueChanged(bool isOn);

    static void Describe(engine::TypeBuilder<ColorVariationItemUI>& t);

private:
    engine::Ref<engine::ui::Image> _colorImage;
    engine::Ref<engine::ui::Toggle> _toggle;
    AudioClipHolder* _clickClipHolder = nullptr;
    ClipHolderEvent* _audioEvent = nullptr;
    int _index = 0;
    engine::Ref<VendorItemMenu> _vendorItemMenu;
};

}  // namespace game
