#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ItemData;
class LevelConfig;
class PetShelterMenu;
struct PetSave;

// One owned pet's page in the shelter, read from its saved record: name, icon, level and the
// loyalty, energy and food bars, with a button to give the pet away.
class ShelterPetPageUI : public engine::Component {
public:
    int PetIndex() const { return _petIndex; }
    const ItemData* PetData() const { return _petData; }

    void SetData(int petIndex, const PetSave& petSave, PetShelterMenu& petShelterMenu);
    // The give-away button: the menu asks for the confirmation.
    void DeletePet();

    static void Describe(engine::TypeBuilder<ShelterPetPageUI>& t);

private:
    void SetLevelText(const PetSave& petSave) const;

    engine::Ref<engine::ui::Image> _petIcon;
    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Text> _petLevel;
    engine::Ref<engine::ui::Slider> _energySlider;
    engine::Ref<engine::ui::Slider> _loyaltySlider;
    engine::Ref<engine::ui::Slider> _foodSlider;
    LevelConfig* _levelConfig = nullptr;
    engine::Ref<PetShelterMenu> _petShelterMenu;
    const ItemData* _petData = nullptr;
    int _petIndex = -1;
};

}  // namespace game
