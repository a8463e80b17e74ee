/*
 * Keeps a pet's menu in step with the pet. SetVisible closes the old radial menu, stores the pet,
 * fills the texts and bars, switches the screen and, when opening with a pet, builds a new radial
 * menu for it. Update then repeats only RefreshValues, so the coat picture and the translated
 * maximum stay as SetVisible left them. The values are read through _activePet, and once that is
 * empty the last ones stay.
 */
#include "game/ui/PetMenu.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Pet.h"
#include "game/pets/PetSettings.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/RadialMenuHolder.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "platform/localisation/Localisation.h"

namespace game {
namespace {

// Divides energy and food into the bars' share, so 45 becomes 0.45.
constexpr float MAX_NEED = 100.0f;

void SetBar(const engine::Ref<engine::ui::Slider>& slider, float value) {
    // Without notifying, so these per-frame writes do not fire the slider's change handlers.
    if (engine::ui::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(value);
}

// The small picture of the pet's coat; a variation its definition does not list shows none.
std::string SmallIcon(const Pet& pet) {
    const game::ItemData* data = pet.ItemData();
    const int variation = pet.ColorVariation();
    // GetColorVariation is reached only with a listed index: with three variations, 0 to 2 pass
    // and 3 yields an empty path.
    if (!data || variation < 0 || variation >= static_cast<int>(data->ColorVariations().size())) return {};
    return data->GetColorVariation(variation).VariationSmallIcon();
}

}  // namespace

Pet* PetMenu::ActivePet() const { return _activePet.Get(); }

ActionMenuContainer* PetMenu::CurrentMenu() const { return _currentActionMenuContainer.Get(); }

void PetMenu::SetVisible(Pet* pet, bool isVisible) {
    radial_menu::CloseCurrent(_currentActionMenuContainer);
    _activePet = engine::Ref<Pet>(pet);
    // Must be set before RefreshValues, as LevelText returns this word for a pet at its maximum.
    _maxLocalized = engine::Runtime::Get().Platform().Terms().Translate("max");
    RefreshValues();
    SetScreenVisible(isVisible);
    if (engine::ui::Image* icon = _petSmallIcon.Get(); icon && pet) icon->SetSprite(SmallIcon(*pet));
    if (!isVisible || !pet) return;
    ActionMenuContainer* menu = radial_menu::Create(_actionMenuContainer, _actionMenuParent);
    _currentActionMenuContainer = menu;
    if (menu) menu->Init(*pet, radial_menu::CameraOr(_camera));
}

void PetMenu::Update() {
    if (ActivePet()) RefreshValues();
}

void PetMenu::RefreshValues() {
    const Pet* pet = ActivePet();
    if (!pet) return;
    if (engine::ui::Text* level = _petLevel.Get()) level->SetText(LevelText(*pet));
    if (engine::ui::Text* name = _petName.Get()) name->SetText(pet->PetName());
    // Loyalty goes to its bar undivided, unlike the two needs.
    SetBar(_loyaltySlider, pet->LoyaltyLevelPercent());
    SetBar(_energySlider, pet->Energy() / MAX_NEED);
    SetBar(_foodSlider, pet->Food() / MAX_NEED);
}

std::string PetMenu::LevelText(const Pet& pet) const {
    const game::PetSettings* settings = pet.PetSettings();
    // A pet with no settings or level config is never at the maximum here, parrots apart, and
    // shows its number.
    const game::LevelConfig* levels = settings ? settings->LevelConfig() : nullptr;
    // Parrots show no levels.
    const bool atMax = pet.PetType() == PetType::PARROT || (levels && levels->IsMaxLevel(pet.Experience()));
    // Counted from one on screen: level 0 reads "1".
    return atMax ? _maxLocalized : std::to_string(pet.Level() + 1);
}

void PetMenu::Describe(engine::TypeBuilder<PetMenu>& t) {
    t.Base<UIScreen>()
        .Field("_camera", &PetMenu::_camera)
        .Field("_actionMenuParent", &PetMenu::_actionMenuParent)
        .Field("_actionMenuContainer", &PetMenu::_actionMenuContainer)
        .Field("_petName", &PetMenu::_petName)
        .Field("_petLevel", &PetMenu::_petLevel)
        .Field("_petSmallIcon", &PetMenu::_petSmallIcon)
        .Field("_energySlider", &PetMenu::_energySlider)
        .Field("_loyaltySlider", &PetMenu::_loyaltySlider)
        .Field("_foodSlider", &PetMenu::_foodSlider);
}

}  // namespace game
