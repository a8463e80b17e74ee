#pragma once

#include "engine/object/Ref.h"
#include "game/world/items/InventoryItemData.h"

#include <vector>

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class InventoryItemUI;

// The stack widgets of one inventory grid: the shown ones in grid order under the grid's content
// and the idle ones under the pool container. Widgets are made from the template as needed and
// kept for the whole run.
class InventoryWidgetPool {
public:
    using Widgets = std::vector<engine::Ref<InventoryItemUI>>;

    // Idle widgets made ahead, inactive.
    void Fill(const engine::Template* prefab, engine::Transform* poolContainer, int count);
    // Releases every shown widget, first to last, then shows one per stack in order.
    void Redraw(const engine::Template* prefab, engine::Transform* poolContainer, engine::Transform* content,
                const std::vector<InventoryItemData>& stacks);
    // The widget leaves the shown list (a drag took it out); false when it was not shown here.
    bool Remove(const engine::GameObject& widget);
    // The widget joins the shown list at a position (a drop put it in), clamped to the list.
    void Insert(InventoryItemUI& widget, int index);

    const Widgets& Shown() const { return _shown; }
    int ShownCount() const { return static_cast<int>(_shown.size()); }
    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    InventoryItemUI* Create(const engine::Template* prefab, engine::Transform* poolContainer);
    void Release(InventoryItemUI& widget, engine::Transform* poolContainer);
    void Take(const engine::Template* prefab, engine::Transform* poolContainer, engine::Transform* content,
              const InventoryItemData& stack);

    Widgets _shown;
    Widgets _idle;
};

}  // namespace game
