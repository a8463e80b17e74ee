#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace game {

class ActionMenuContainer;
class Item;

// The holder of the radial item menu; shown and hidden by plain activation. Each opening makes a
// new menu under the parent; a closing one shrinks away there on its own.
class ItemMenu : public engine::Component {
public:
    void SetVisible(Item* item, bool isShow);
    ActionMenuContainer* CurrentMenu() const;

    static void Describe(engine::TypeBuilder<ItemMenu>& t);

private:
    void ShowAmount(const Item& item) const;

    engine::Ref<engine::Camera> _camera;  // empty: the player's camera
    engine::Ref<engine::GameObject> _actionMenuParent;
    engine::Ref<engine::ui::Text> _amountText;
    engine::Template* _actionMenuContainer = nullptr;
    engine::Ref<Item> _activeItem;
    engine::Ref<ActionMenuContainer> _currentActionMenuContainer;
};

}  // namespace game
