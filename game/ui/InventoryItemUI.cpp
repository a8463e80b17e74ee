/*
 * Shows one inventory stack as icon, count, amount and tutorial hint. SetItem is the way in: it
 * lets go of the previous item, then either blanks the widget or fills it from the new stack. The
 * widget keeps the stack's item data and first item, and IndexIn uses that pair to find the stack
 * again in a list. While an item with an amount is shown, the widget leaves a callback on it to
 * refresh the text, which is removed when the stack changes or the widget is disabled.
 */
#include "game/ui/InventoryItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/TutorialManager.h"
#include "game/world/items/ItemData.h"

#include <type_traits>

namespace game {
namespace {

// A game object is switched itself, a component through its owner. The branch not taken is
// discarded at compile time, so T needs just the call that fits it.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    T* part = ref.Get();
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        part->SetActive(shown);
    } else {
        part->Owner().SetActive(shown);
    }
}

}  // namespace

std::optional<size_t> InventoryItemUI::IndexIn(const std::vector<InventoryItemData>& stacks) const {
    const Item* first = _currentItem.Get();
    for (size_t i = 0; i < stacks.size(); ++i) {
        // Both parts must match: two stacks of the same kind share their item data, and the first
        // item tells them apart. If a stack's first item has changed since SetItem, it is not
        // found.
        if (stacks[i].ItemData == _itemData && stacks[i].FirstItem() == first) return i;
    }
    return std::nullopt;
}

void InventoryItemUI::SetItem(const InventoryItemData* stack) {
    // Must run before _currentItem is reset, since it finds the old item through that field.
    ClearAmountCallback();
    _currentItem.Reset();
    _itemData = stack ? stack->ItemData : nullptr;
    Item* first = stack ? stack->FirstItem() : nullptr;
    // A stack with no first item or no item data is shown as empty, and clearing _itemData makes
    // HasStack false.
    if (!stack || !first || !_itemData) {
        _itemData = nullptr;
        SetShown(_itemImage, false);
        SetShown(_tutorialHint, false);
        SetShown(_countText, false);
        SetShown(_amountText, false);
        return;
    }
    if (engine::ui::Image* image = _itemImage.Get()) {
        image->SetSprite(_itemData->GetColorVariationSprite(first->ColorVariation()));
        image->Owner().SetActive(true);
    }
    const size_t count = stack->ItemList.size();
    // A single item shows no number; a stack of 3 shows "3".
    SetShown(_countText, count != 1);
    if (engine::ui::Text* text = _countText.Get()) text->SetText(std::to_string(count));
    _currentItem = first;
    ShowAmount(*first);
    ShowTutorialHint();
}

void InventoryItemUI::ShowAmount(Item& item) const {
    const bool hasAmount = item.AmountType() != Item::AmountTypeEnum::NONE;
    SetShown(_amountText, hasAmount);
    if (!hasAmount) {
        // An item without an amount drops its old callback here, as ClearAmountCallback passes
        // over such items.
        item.SetOnAmountChangedCallback(nullptr);
        return;
    }
    // The callback captures the text reference, not this widget, so it does nothing once the text
    // is gone.
    engine::Ref<engine::ui::Text> amountText = _amountText;
    auto refresh = [amountText](Item& changed) {
        if (engine::ui::Text* text = amountText.Get()) text->SetText(changed.GetAmountTitle());
    };
    // Run once at once, because the callback itself reports later changes only.
    refresh(item);
    item.SetOnAmountChangedCallback(refresh);
}

void InventoryItemUI::ShowTutorialHint() const {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    // Compares with _itemData, so SetItem must have stored the new data first. The hint goes away
    // once the tutorial is completed.
    SetShown(_tutorialHint, tutorial && !tutorial->IsCompleted() && tutorial->HintItemData() == _itemData);
}

void InventoryItemUI::ClearAmountCallback() const {
    Item* item = _currentItem.Get();
    if (item && item->AmountType() != Item::AmountTypeEnum::NONE) item->SetOnAmountChangedCallback(nullptr);
}

// The stack stays remembered, so IndexIn still works on a disabled widget; the next SetItem puts a
// callback back.
void InventoryItemUI::OnDisable() { ClearAmountCallback(); }

void InventoryItemUI::Describe(engine::TypeBuilder<InventoryItemUI>& t) {
    t.Field("_itemImage", &InventoryItemUI::_itemImage)
        .Field("_countText", &InventoryItemUI::_countText)
        .Field("_amountText", &InventoryItemUI::_amountText)
        .Field("_tutorialHint", &InventoryItemUI::_tutorialHint);
}

}  // namespace game
