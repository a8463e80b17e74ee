/*
 * Recycles inventory widgets between two lists so that a grid can be redrawn without building it
 * anew. Redraw returns the shown widgets to the idle list and takes one per stack, calling Create
 * only once the idle list runs dry. Remove and Insert edit just the shown list, leaving a widget's
 * parent and active state alone.
 */
#include "game/ui/InventoryWidgetPool.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/ui/InventoryItemUI.h"

#include <algorithm>

namespace game {

InventoryItemUI* InventoryWidgetPool::Create(const engine::Template* prefab, engine::Transform* poolContainer) {
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, poolContainer);
    if (!made) return nullptr;
    made->SetActive(false);
    return made->GetComponent<InventoryItemUI>();
}

void InventoryWidgetPool::Fill(const engine::Template* prefab, engine::Transform* poolContainer, int count) {
    for (int i = 0; i < count; ++i) {
        if (InventoryItemUI* widget = Create(prefab, poolContainer)) _idle.emplace_back(widget);
    }
}

void InventoryWidgetPool::Release(InventoryItemUI& widget, engine::Transform* poolContainer) {
    widget.Owner().SetActive(false);
    widget.GetTransform().SetParent(poolContainer, false);
    _idle.emplace_back(&widget);
}

void InventoryWidgetPool::Take(const engine::Template* prefab, engine::Transform* poolContainer,
                               engine::Transform* content, const InventoryItemData& stack) {
    InventoryItemUI* widget = nullptr;
    // Idle references whose widget no longer exists are dropped here, and the search goes on to
    // the next one.
    while (!widget && !_idle.empty()) {
        widget = _idle.front().Get();
        _idle.erase(_idle.begin());
    }
    if (!widget) widget = Create(prefab, poolContainer);
    if (!widget) return;
    widget->GetTransform().SetParent(content, false);
    // Last among the siblings each time, so the child order follows the order of the stacks.
    widget->GetTransform().SetAsLastSibling();
    widget->SetItem(&stack);
    widget->Owner().SetActive(true);
    _shown.emplace_back(widget);
}

void InventoryWidgetPool::Redraw(const engine::Template* prefab, engine::Transform* poolContainer,
                                 engine::Transform* content, const std::vector<InventoryItemData>& stacks) {
    // Emptied before any Take, which appends to the same list. Released widgets join the back of
    // the idle list and are taken from its front: one idle and two shown, redrawn for two stacks,
    // leave the second of the old shown ones idle.
    const Widgets shown = std::exchange(_shown, {});
    for (const engine::Ref<InventoryItemUI>& ref : shown) {
        if (InventoryItemUI* widget = ref.Get()) Release(*widget, poolContainer);
    }
    for (const InventoryItemData& stack : stacks) Take(prefab, poolContainer, content, stack);
}

bool InventoryWidgetPool::Remove(const engine::GameObject& widget) {
    const auto found = std::find_if(_shown.begin(), _shown.end(), [&widget](const engine::Ref<InventoryItemUI>& ref) {
        const InventoryItemUI* shown = ref.Get();
        return shown && &shown->Owner() == &widget;
    });
    if (found == _shown.end()) return false;
    _shown.erase(found);
    return true;
}

void InventoryWidgetPool::Insert(InventoryItemUI& widget, int index) {
    // With three shown, index 7 becomes 3 and appends, while -2 becomes 0.
    const int at = std::clamp(index, 0, ShownCount());
    _shown.insert(_shown.begin() + at, engine::Ref<InventoryItemUI>(&widget));
}

}  // namespace game
