#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/InventoryWidgetPool.h"
#include "game/ui/UIScreen.h"

namespace engine {
class Template;
}
namespace engine::ui {
class ReorderableList;
}

namespace game {

// The backpack grid: one widget per backpack stack, rebuilt from the inventory whenever it is
// shown and on every hot-bar change. While open its stacks can be dragged to and from the hot bar.
class BackpackItemsMenu : public UIScreen {
public:
    void SetVisible(bool isShow) { SetScreenVisible(isShow); }
    // Drag mode: the grid may be dragged and takes drops without limit.
    void EnableDrag(bool isEnabled);
    // Every widget back to the pool, one widget per backpack stack.
    void UpdateUI();
    const InventoryWidgetPool& Widgets() const { return _widgets; }

    void Awake() override;
    void OnEnable() override;
    static void Describe(engine::TypeBuilder<BackpackItemsMenu>& t);

private:
    void OnElementRemoved(engine::GameObject* element);
    void OnElementAdded(engine::GameObject* element, int index);

    engine::Ref<engine::ui::ReorderableList> _reorderableList;
    engine::Ref<engine::GameObject> _backpackContainer;
    engine::Template* _inventoryItemPrefab = nullptr;
    InventoryWidgetPool _widgets;
};

}  // namespace game
