#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"

#include <string>

namespace engine {
class Camera;
class Template;
}  // namespace engine
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ActionMenuContainer;
class Pet;

// The menu of the pet being interacted with: its name, its loyalty level (or "max"), its
// loyalty, energy and food bars and the small picture of its coat, with the pet's radial menu of
// state actions and tricks.
class PetMenu : public UIScreen {
public:
    void SetVisible(Pet* pet, bool isVisible);
    Pet* ActivePet() const;
    ActionMenuContainer* CurrentMenu() const;

    // The bars follow the pet every frame while the menu is open.
    void Update() override;

    static void Describe(engine::TypeBuilder<PetMenu>& t);

private:
    void RefreshValues();
    std::string LevelText(const Pet& pet) const;

    engine::Ref<engine::Camera> _camera;  // empty: the player's camera
    engine::Ref<engine::GameObject> _actionMenuParent;
    engine::Template* _actionMenuContainer = nullptr;
    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Text> _petLevel;
    engine::Ref<engine::ui::Image> _petSmallIcon;
    engine::Ref<engine::ui::Slider> _energySlider;
    engine::Ref<engine::ui::Slider> _loyaltySlider;
    engine::Ref<engine::ui::Slider> _foodSlider;
    engine::Ref<Pet> _activePet;
    engine::Ref<ActionMenuContainer> _currentActionMenuContainer;
    std::string _maxLocalized;
};

}  // namespace game
