#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class MiniGamePanel;
class Pet;

// One dog's page in the pet picker: name, icon and a select button that only a dog with
// energy and food to spare can press.
class MiniGamePetPageUI : public engine::Component {
public:
    int PetIndex() const { return _petIndex; }
    bool IsSelectable() const;

    void SetData(int petIndex, Pet& pet, MiniGamePanel& panel);
    void SelectPet();

    static void Describe(engine::TypeBuilder<MiniGamePetPageUI>& t);

private:
    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Image> _petIcon;
    engine::Ref<engine::ui::Button> _selectButton;
    float _requiredFoodEnergy = 30.0f;
    engine::Ref<MiniGamePanel> _miniGamePanel;
    engine::Ref<Pet> _pet;
    int _petIndex = -1;
};

}  // namespace game
