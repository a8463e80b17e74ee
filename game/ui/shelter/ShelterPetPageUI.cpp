/*
 * Fills one shelter page from a pet's saved record. SetData copies the values into the widgets and
 * keeps the slot index, the definition and the menu, but not the record, so later changes to it
 * show only after another call. DeletePet sends the kept index and definition to the menu.
 */
#include "game/ui/shelter/ShelterPetPageUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PetSave.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/PetController.h"
#include "game/ui/shelter/PetShelterMenu.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"
#include "platform/Platform.h"

#include <string>

namespace game {
namespace {

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (engine::ui::Slider* found = slider.Get()) found->SetValue(value);
}

PetController* Pets() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->PetController() : nullptr;
}

// Answers false when the controller or the item can't be found, so such a pet is shown by its
// experience.
bool IsParrot(const PetSave& petSave) {
    PetController* pets = Pets();
    const PetItem* item = pets ? pets->GetPetItemByGUID(petSave.ItemGuid) : nullptr;
    return item && item->PetType() == PetType::PARROT;
}

}  // namespace

void ShelterPetPageUI::SetData(int petIndex, const PetSave& petSave, PetShelterMenu& petShelterMenu) {
    _petShelterMenu = engine::Ref<PetShelterMenu>(&petShelterMenu);
    _petIndex = petIndex;
    const PetController* pets = Pets();
    // Stays null without a pet controller; the icon is then left as it is, and DeletePet passes
    // the null on.
    _petData = pets ? pets->GetPetItemData(petSave) : nullptr;
    if (engine::ui::Text* name = _petName.Get()) name->SetText(petSave.PetName);
    if (engine::ui::Image* icon = _petIcon.Get(); icon && _petData) icon->SetSprite(_petData->Icon());
    // Without a level config the loyalty bar is empty.
    SetSlider(_loyaltySlider, _levelConfig ? _levelConfig->GetLoyaltyLevelPercent(petSave.Experience) : 0.0f);
    // Energy and food are scaled from 0-100 to a fraction, so 75 becomes 0.75; the float divisor
    // keeps the fraction even for whole numbers.
    SetSlider(_energySlider, petSave.Energy / 100.0f);
    SetSlider(_foodSlider, petSave.Food / 100.0f);
    SetLevelText(petSave);
}

void ShelterPetPageUI::SetLevelText(const PetSave& petSave) const {
    engine::ui::Text* level = _petLevel.Get();
    if (!level) return;
    // Parrots have no loyalty levels to climb: they always show as done.
    const bool isMax = IsParrot(petSave) || (_levelConfig && _levelConfig->IsMaxLevel(petSave.Experience));
    if (isMax) {
        level->SetText(engine::Runtime::Get().Platform().Terms().Translate("max"));
        return;
    }
    // Levels count from zero but are shown from one: level 0 reads "1", as does a page without a
    // level config.
    const int shown = (_levelConfig ? _levelConfig->GetCurrentLevel(petSave.Experience) : 0) + 1;
    level->SetText(std::to_string(shown));
}

void ShelterPetPageUI::DeletePet() {
    if (PetShelterMenu* menu = _petShelterMenu.Get()) menu->DeletePet(_petIndex, _petData);
}

void ShelterPetPageUI::Describe(engine::TypeBuilder<ShelterPetPageUI>& t) {
    t.Field("_petIcon", &ShelterPetPageUI::_petIcon)
        .Field("_petName", &ShelterPetPageUI::_petName)
        .Field("_petLevel", &ShelterPetPageUI::_petLevel)
        .Field("_energySlider", &ShelterPetPageUI::_energySlider)
        .Field("_loyaltySlider", &ShelterPetPageUI::_loyaltySlider)
        .Field("_foodSlider", &ShelterPetPageUI::_foodSlider)
        .Field("_levelConfig", &ShelterPetPageUI::_levelConfig)
        .Method("DeletePet", &ShelterPetPageUI::DeletePet);
}

}  // namespace game
