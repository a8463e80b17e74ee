#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/ui/IActionButton.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class Pet;
class PetAction;

// A trick's round button in the pet's radial menu: whether the trick can be done now, the
// loyalty level it needs, the item it asks for and the time before it can be done again.
class PetActionButton : public engine::Component, public IActionButton {
public:
    // "m:ss", or "h:mm:ss" from an hour on; seconds are truncated.
    static std::string FormatCountdown(float seconds);

    float AppearDuration() const { return _appearDuration; }
    bool IsInteractable() const;
    bool IsRequireItem() const { return _isRequireItem; }
    bool IsCountdown() const { return _isCountdown; }

    void SetData(Pet* pet, const PetAction* petAction);
    void SetAction(std::function<void()> action);
    void PrepareAnimation(engine::Vector2 position, engine::Vector2 size) override;
    void AppearAnimation() override;
    void DisappearAnimation() override;

    void Update() override;

    static void Describe(engine::TypeBuilder<PetActionButton>& t);

private:
    enum class Growth { NONE, APPEARING, DISAPPEARING };

    void EvaluateState();
    void ShowUsable(bool usable);
    void ShowBadge(bool shown);
    void ShowRequiredItem(bool held);
    void RefreshCountdown();
    void UpdateGrowth();
    void DrawAt(float x);

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _actionIcon;
    engine::Ref<engine::ui::Image> _backgroundIcon;
    engine::Ref<engine::ui::Image> _requiredItemIcon;
    engine::Ref<engine::ui::Image> _requiredItemBackground;
    engine::Ref<engine::ui::Button> _actionButton;
    engine::Ref<engine::ui::Text> _requiredLevel;
    engine::Ref<engine::ui::Text> _countdownText;
    engine::Ref<engine::GameObject> _requiredLevelContainer;
    engine::Ref<engine::GameObject> _countdownContainer;
    std::string _activeActionSprite;
    std::string _disabledActionSprite;
    std::string _activeRequirementSprite;
    std::string _disabledRequirementSprite;
    float _appearDuration = 0.25f;
    float _disappearDuration = 0.2f;
    engine::AnimationCurve _appearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<Pet> _currentPet;
    const PetAction* _currentPetAction = nullptr;
    engine::Vector2 _finalPosition;
    engine::Vector2 _finalSize;
    bool _isCountdown = false;
    bool _isRequireItem = false;
    Growth _growth = Growth::NONE;
    float _growthTime = 0.0f;
};

}  // namespace game
