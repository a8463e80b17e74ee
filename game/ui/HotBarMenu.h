#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class Item;

// The hot bar; its slots, widgets and drag order come with their own screen.
class HotBarMenu : public engine::Component {
public:
    // The whole hot bar takes input or not.
    void SetInteractable(bool isInteractable);
    // The layer of item widgets catches touches, so the slot toggles under it cannot be pressed.
    void BlockHotbarSelection(bool isBlocked);
    bool IsHotbarSelectionBlocked() const;
    // Lets the hot bar's widgets be dragged; turning it off writes their order back.
    void EnableDrag(bool isEnabled);
    // The slot holding the item shows as selected, without a change notice.
    void SetItemToggleActive(Item* item);

    static void Describe(engine::TypeBuilder<HotBarMenu>& t);

private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _itemsCanvasGroup;
};

}  // namespace game
