#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/items/InventoryItemData.h"

#include <optional>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One shown inventory stack in the hot bar or the backpack: icon, count, amount and the tutorial
// hint. It keeps what identifies the stack, never a pointer into the inventory's lists, so a
// list that grows or shrinks under it cannot leave it pointing at freed memory.
class InventoryItemUI : public engine::Component {
public:
    // The stack shown, found again in a list of stacks; nothing when it is no longer there.
    std::optional<size_t> IndexIn(const std::vector<InventoryItemData>& stacks) const;
    bool HasStack() const { return _itemData != nullptr; }
    const game::ItemData* ShownItemData() const { return _itemData; }
    // Shows a stack, or nothing for null.
    void SetItem(const InventoryItemData* stack);

    void OnDisable() override;
    static void Describe(engine::TypeBuilder<InventoryItemUI>& t);

private:
    void ClearAmountCallback() const;
    void ShowAmount(Item& item) const;
    void ShowTutorialHint() const;

    engine::Ref<engine::ui::Image> _itemImage;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::ui::Text> _amountText;
    engine::Ref<engine::GameObject> _tutorialHint;
    engine::Ref<Item> _currentItem;
    const game::ItemData* _itemData = nullptr;
};

}  // namespace game
