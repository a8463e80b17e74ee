/*
 * Fills one row of the selection popup from a carried pet and passes its tap back to the popup.
 * SetData must come first, since it stores the item and the popup that OnPetSelected uses.
 */
#include "game/ui/petcollection/PetSelectionItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/petcollection/PetSelectionPopup.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"

namespace game {

// The return type is qualified because inside the class the plain name means this method.
game::PetItem* PetSelectionItemUI::PetItem() const { return _petItem.Get(); }

void PetSelectionItemUI::SetData(game::PetItem* petItem, PetSelectionPopup* popup) {
    _petItem = engine::Ref<game::PetItem>(petItem);
    _petSelectionPopup = engine::Ref<PetSelectionPopup>(popup);
    const ItemData* data = petItem ? petItem->ItemData() : nullptr;
    // Both references are already stored here, so a row without a definition keeps its old look
    // but still forwards its tap.
    if (!data) return;
    // A pet item carries its colour as its amount.
    if (engine::ui::Image* icon = _iconImage.Get()) icon->SetSprite(data->GetColorVariationSprite(petItem->CurrentAmount()));
    if (engine::ui::Text* title = _titleText.Get()) title->SetText(data->Title());
    if (engine::GameObject* hint = _tutorialHint.Get()) {
        const GameManager* hub = GameManager::Instance();
        const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
        // Only the container's first row shows the hint, and only during the spawn step; without a
        // tutorial manager it is switched off.
        hint->SetActive(GetTransform().SiblingIndex() == 0 && tutorial && tutorial->IsSpawnPetStep());
    }
}

void PetSelectionItemUI::OnPetSelected() {
    if (PetSelectionPopup* popup = _petSelectionPopup.Get()) popup->OnPetSelected(_petItem.Get());
}

void PetSelectionItemUI::Describe(engine::TypeBuilder<PetSelectionItemUI>& t) {
    t.Field("_iconImage", &PetSelectionItemUI::_iconImage)
        .Field("_titleText", &PetSelectionItemUI::_titleText)
        .Field("_tutorialHint", &PetSelectionItemUI::_tutorialHint)
        .Method("OnPetSelected", &PetSelectionItemUI::OnPetSelected);
}

}  // namespace game
