#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/ActionButtonBase.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class Pet;
class PetAction;

// A trick's round button in the pet's radial menu: whether the trick can be done now, the
// loyalty level it needs, the item it asks for and the time before it can be done again.
class PetActionButton : public ActionButtonBase {
public:
    // "m:ss", or "h:mm:ss" from an hour on; seconds are truncated.
    static std::string FormatCountdown(float seconds);

    bool IsInteractable() const;
    bool IsRequireItem() const { return _isRequireItem; }
    bool IsCountdown() const { return _isCountdown; }

    void SetData(Pet* pet, const PetAction* petAction);

    void Update() override;

    static void Describe(engine::TypeBuilder<PetActionButton>& t);

private:
    void EvaluateState();
    void ShowUsable(bool usable);
    void ShowBadge(bool shown);
    void ShowRequiredItem(bool held);
    void RefreshCountdown();

    engine::Ref<engine::ui::Image> _actionIcon;
    engine::Ref<engine::ui::Image> _backgroundIcon;
    engine::Ref<engine::ui::Image> _requiredItemIcon;
    engine::Ref<engine::ui::Image> _requiredItemBackground;
    engine::Ref<engine::ui::Text> _requiredLevel;
    engine::Ref<engine::ui::Text> _countdownText;
    engine::Ref<engine::GameObject> _requiredLevelContainer;
    engine::Ref<engine::GameObject> _countdownContainer;
    std::string _activeActionSprite;
    std::string _disabledActionSprite;
    std::string _activeRequirementSprite;
    std::string _disabledRequirementSprite;
    engine::Ref<Pet> _currentPet;
    const PetAction* _currentPetAction = nullptr;
    bool _isCountdown = false;
    bool _isRequireItem = false;
};

}  // namespace game
