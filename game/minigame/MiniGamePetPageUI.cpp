/*
 * Fills one page of the pet picker and turns a press on it back into a pet index. SetData stores
 * the index, the pet and the owning panel and decides whether the button can be pressed; SelectPet
 * later hands the stored index to that panel.
 */
#include "game/minigame/MiniGamePetPageUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/pets/Pet.h"
#include "game/world/items/ItemData.h"

namespace game {

// A page without a button counts as not selectable.
bool MiniGamePetPageUI::IsSelectable() const {
    const engine::ui::Button* button = _selectButton.Get();
    return button && button->Interactable();
}

void MiniGamePetPageUI::SetData(int petIndex, Pet& pet, MiniGamePanel& panel) {
    _petIndex = petIndex;
    _pet = engine::Ref<Pet>(&pet);
    _miniGamePanel = engine::Ref<MiniGamePanel>(&panel);
    if (engine::ui::Text* name = _petName.Get()) name->SetText(pet.PetName());
    const game::ItemData* data = pet.ItemData();
    if (engine::ui::Image* icon = _petIcon.Get(); icon && data) icon->SetSprite(data->Icon());
    // A dog that is tired or hungry stays home.
    const bool isRested = pet.Energy() > _requiredFoodEnergy && pet.Food() > _requiredFoodEnergy;
    // Both values must be strictly above the requirement: with the default of 30, energy 31 and
    // food 30 still leave the button disabled.
    if (engine::ui::Button* button = _selectButton.Get()) button->SetInteractable(isRested);
}

void MiniGamePetPageUI::SelectPet() {
    if (MiniGamePanel* panel = _miniGamePanel.Get()) panel->OnPetSelected(_petIndex);
}

void MiniGamePetPageUI::Describe(engine::TypeBuilder<MiniGamePetPageUI>& t) {
    t.Field("_petName", &MiniGamePetPageUI::_petName)
        .Field("_petIcon", &MiniGamePetPageUI::_petIcon)
        .Field("_selectButton", &MiniGamePetPageUI::_selectButton)
        .Field("_requiredFoodEnergy", &MiniGamePetPageUI::_requiredFoodEnergy).Min(0)
        .Field("_miniGamePanel", &MiniGamePetPageUI::_miniGamePanel)
        .Method("SelectPet", &MiniGamePetPageUI::SelectPet);
}

}  // namespace game
