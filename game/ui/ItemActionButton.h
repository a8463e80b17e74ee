#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/ActionButtonBase.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

class ItemAction;

// A round button of the radial item menu showing one item action's icon.
class ItemActionButton : public ActionButtonBase {
public:
    // The image shows the action's icon.
    void SetData(const ItemAction& itemAction);

    static void Describe(engine::TypeBuilder<ItemActionButton>& t);

private:
    engine::Ref<engine::ui::Image> _actionImage;
};

}  // namespace game
