#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"

#include <string>

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class Pet;

// The menu of the pet being interacted with: its name, its loyalty level (or "max"), its
// loyalty, energy and food bars and the small picture of its coat.
class PetMenu : public UIScreen {
public:
    void SetVisible(Pet* pet, bool isVisible);
    Pet* ActivePet() const;

    // The bars follow the pet every frame while the menu is open.
    void Update() override;

    static void Describe(engine::TypeBuilder<PetMenu>& t);

private:
    void RefreshValues();
    std::string LevelText(const Pet& pet) const;

    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Text> _petLevel;
    engine::Ref<engine::ui::Image> _petSmallIcon;
    engine::Ref<engine::ui::Slider> _energySlider;
    engine::Ref<engine::ui::Slider> _loyaltySlider;
    engine::Ref<engine::ui::Slider> _foodSlider;
    engine::Ref<Pet> _activePet;
    std::string _maxLocalized;
};

}  // namespace game
