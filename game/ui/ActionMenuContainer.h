#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Template;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game {

class IActionButton;
class Item;
class Pet;

// A radial action menu: round buttons on an arc around the target's point on screen, popping out
// one after another and following the target while the camera moves. Made from its template for
// one opening; it destroys itself once its buttons have shrunk away.
class ActionMenuContainer : public engine::Component {
public:
    // Where button i of n lies from the menu's centre, canvas units with y down: at angle
    // A0 - step * i degrees, A0 = offset / 2 + step * (n - 1) / 2, at `radius`.
    static float FirstArcAngle(int count, float offsetDegrees, float stepDegrees);
    static engine::Vector2 ArcPosition(int index, int count, float offsetDegrees, float stepDegrees, float radius);

    // Opens on an owned pet: its state actions, then its tricks.
    void Init(Pet& pet, engine::Camera* playerCamera);
    // Opens on a world item: one button per available action.
    void Init(Item& item, engine::Camera* playerCamera);
    // Where the pet buttons lie, the state actions' first and then the tricks', each list on its
    // own arc from its own offset.
    std::vector<engine::Vector2> PetArcPositions(int stateCount, int trickCount) const;
    engine::Vector2 ButtonsSize() const { return _buttonsSize; }
    // No more input; the buttons shrink away one after another, then the menu is destroyed.
    void CloseButtons();

    // The buttons still there, in creation order.
    std::vector<IActionButton*> ActionButtons() const;
    bool IsClosing() const { return _isClosing; }

    void OnEnable() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<ActionMenuContainer>& t);

private:
    void Open(engine::Transform* target, engine::Camera* playerCamera);
    void FollowTarget() const;
    void AddItemButtons(Item& item);
    void AddPetButtons(Pet& pet);
    // A button made from the template under the menu and appended to its buttons; null without one.
    template <class Button>
    Button* AddButton(const engine::Template* prefab);
    engine::Routine Appear();
    engine::Routine Disappear();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Template* _petActionButtonPrefab = nullptr;
    engine::Template* _itemActionButtonPrefab = nullptr;
    engine::Vector2 _buttonsSize{160.0f, 160.0f};
    engine::Vector2 _disabledButtonsSize{140.0f, 140.0f};
    float _appearDelay = 0.1f;  // seconds between two buttons
    float _buttonsOffset = 300.0f;
    float _buttonsAngle = 35.0f;  // degrees
    float _initialItemAngleOffset = 200.0f;
    float _initialPetActionAngleOffset = 200.0f;
    float _initialPetStateAngleOffset = 200.0f;
    std::vector<engine::Ref<engine::Component>> _actionButtons;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _activeTransform;
    float _initialButtonsAngle = 0.0f;
    float _buttonAppearDuration = 0.25f;
    engine::RoutineId _sequence;
    bool _isClosing = false;
};

}  // namespace game
