#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PetItem;
class PetSelectionPopup;

// One carried pet in the selection popup: its colour's icon and title; a tap chooses it.
class PetSelectionItemUI : public engine::Component {
public:
    game::PetItem* PetItem() const;

    void SetData(game::PetItem* petItem, PetSelectionPopup* popup);
    void OnPetSelected();

    static void Describe(engine::TypeBuilder<PetSelectionItemUI>& t);

private:
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::GameObject> _tutorialHint;
    engine::Ref<PetSelectionPopup> _petSelectionPopup;
    engine::Ref<game::PetItem> _petItem;
};

}  // namespace game
