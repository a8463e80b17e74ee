#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/ui/IActionButton.h"

#include <functional>

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace game {

// What every radial-menu button shares: its click and its growth from nothing at the menu's
// centre to its place on the arc, and back.
class ActionButtonBase : public engine::Component, public IActionButton {
public:
    static constexpr float DEFAULT_APPEAR_DURATION = 0.25f;

    // Adds a click listener to the button.
    void SetAction(std::function<void()> action);

    void PrepareAnimation(engine::Vector2 position, engine::Vector2 size) override;
    void AppearAnimation() override;
    void DisappearAnimation() override;
    float AppearDuration() const override { return _appearDuration; }
    engine::Vector2 FinalPosition() const { return _finalPosition; }
    engine::Vector2 FinalSize() const { return _finalSize; }

    static void Describe(engine::TypeBuilder<ActionButtonBase>& t);

protected:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Button> _actionButton;

private:
    engine::Routine Grow();
    engine::Routine Shrink();
    // Drawn at x of its growth, 0..1 along the curve.
    void DrawAt(float x) const;

    float _appearDuration = DEFAULT_APPEAR_DURATION;  // seconds
    float _disappearDuration = 0.2f;                  // seconds
    engine::AnimationCurve _appearCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vector2 _finalPosition;
    engine::Vector2 _finalSize;
    engine::RoutineId _growth;
};

}  // namespace game
