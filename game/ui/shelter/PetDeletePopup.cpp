/*
 * Shows a pet's name and icon and holds the callback to run if the player agrees. The caller fills
 * in the pet with SetPetItemData, then opens the popup with ShowPopup; confirming and cancelling
 * both end in Disappear.
 */
#include "game/ui/shelter/PetDeletePopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PetSave.h"
#include "game/world/items/ItemData.h"

namespace game {

void PetDeletePopup::SetPetItemData(const ItemData* itemData, const PetSave& petSave) {
    if (engine::ui::Text* name = _petName.Get()) name->SetText(petSave.PetName);
    // Without a definition the previous icon stays.
    if (engine::ui::Image* icon = _petIcon.Get(); icon && itemData) icon->SetSprite(itemData->Icon());
}

void PetDeletePopup::ShowPopup(OnActionConfirmed onActionConfirmed) {
    _onActionConfirmed = std::move(onActionConfirmed);
    Owner().SetActive(true);
}

void PetDeletePopup::ConfirmAction() {
    // Taken out first: the confirmation may open the popup again with a new one.
    const OnActionConfirmed confirmed = std::move(_onActionConfirmed);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // confirmation then runs nothing.
    _onActionConfirmed = nullptr;
    if (confirmed) confirmed();
    Disappear();
}

void PetDeletePopup::Disappear() {
    // With an animation set, the popup's own object is not switched off here; without one it hides
    // at once.
    if (engine::GameObject* animation = _disappearAnimation.Get()) {
        animation->SetActive(true);
    } else {
        Owner().SetActive(false);
    }
}

void PetDeletePopup::Describe(engine::TypeBuilder<PetDeletePopup>& t) {
    t.Field("_petName", &PetDeletePopup::_petName)
        .Field("_petIcon", &PetDeletePopup::_petIcon)
        .Field("_disappearAnimation", &PetDeletePopup::_disappearAnimation)
        .Method("ConfirmAction", &PetDeletePopup::ConfirmAction)
        .Method("CancelAction", &PetDeletePopup::CancelAction);
}

}  // namespace game
