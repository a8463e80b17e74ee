#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/ui/InventoryWidgetPool.h"

#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class CanvasGroup;
class ReorderableList;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace game {

class FadeOutText;
class Item;

// The hot bar: one slot per hot-bar stack, selecting a slot puts that stack's first item into the
// hand. The item widgets lie over the slot toggles with the same layout; while the backpack is
// open they can be dragged to and from it.
class HotBarMenu : public engine::Component {
public:
    // The whole hot bar takes input or not.
    void SetInteractable(bool isInteractable);
    // The layer of item widgets catches touches, so the slot toggles under it cannot be pressed.
    void BlockHotbarSelection(bool isBlocked);
    bool IsHotbarSelectionBlocked() const;
    // Drag mode, on while the backpack is open: selection blocked, the slots off, drops accepted
    // while the hot bar shows fewer stacks than its limit.
    void EnableDrag(bool isEnabled);
    // The slot holding the item shows as selected, without a change notice, with its title.
    void SetItemToggleActive(Item* item);
    // Every slot off (with notices), every widget back to the pool, one widget per hot-bar stack.
    void UpdateUI();
    // The backpack icon: the slots off, the hand emptied, the backpack toggled.
    void OnBackpackIconClick();
    // The slot title shows the stack's translated title; hidden for a slot without a stack.
    void ShowItemTitle(int index);
    void HideItemTitle();
    // Whether the drag list takes drops now.
    bool AcceptsDrops() const;
    const InventoryWidgetPool& Widgets() const { return _widgets; }

    void Start() override;
    static void Describe(engine::TypeBuilder<HotBarMenu>& t);

private:
    void AllTogglesOff() const;
    void EvaluateDropLimit() const;
    void OnElementRemoved(engine::GameObject* element, int index);
    void OnElementAdded(engine::GameObject* element, int index);

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _itemsCanvasGroup;
    engine::Ref<FadeOutText> _fadeOutText;
    engine::Ref<engine::ui::ToggleGroup> _toggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> _toggles;
    engine::Ref<engine::ui::ReorderableList> _reorderableList;
    engine::Ref<engine::GameObject> _hotBarContainer;
    engine::Template* _inventoryItemPrefab = nullptr;
    int _poolCount = 8;
    engine::Ref<engine::GameObject> _poolContainer;
    InventoryWidgetPool _widgets;
    bool _isStarted = false;
};

}  // namespace game
