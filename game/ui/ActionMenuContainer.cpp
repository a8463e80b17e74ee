#include "game/ui/ActionMenuContainer.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/pets/Pet.h"
#include "game/ui/IActionButton.h"
#include "game/ui/ItemAction.h"
#include "game/ui/ItemActionButton.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"

#include <cmath>

namespace game {

float ActionMenuContainer::FirstArcAngle(int count, float offsetDegrees, float stepDegrees) {
    return offsetDegrees + (offsetDegrees - stepDegrees * static_cast<float>(count - 1)) * -0.5f;
}

engine::Vector2 ActionMenuContainer::ArcPosition(int index, int count, float offsetDegrees, float stepDegrees,
                                                 float radius) {
    const float degrees = FirstArcAngle(count, offsetDegrees, stepDegrees) - stepDegrees * static_cast<float>(index);
    const float radians = degrees * engine::Mathf::DEG2RAD;
    // Screen y runs down: a positive angle lies above the centre.
    return {radius * std::cos(radians), -radius * std::sin(radians)};
}

std::vector<IActionButton*> ActionMenuContainer::ActionButtons() const {
    std::vector<IActionButton*> buttons;
    for (const engine::Ref<engine::Component>& ref : _actionButtons) {
        if (auto* button = dynamic_cast<IActionButton*>(ref.Get())) buttons.push_back(button);
    }
    return buttons;
}

std::vector<engine::Vector2> ActionMenuContainer::PetArcPositions(int stateCount, int trickCount) const {
    std::vector<engine::Vector2> positions;
    for (int i = 0; i < stateCount; ++i) {
        positions.push_back(ArcPosition(i, stateCount, _initialPetStateAngleOffset, _buttonsAngle, _buttonsOffset));
    }
    for (int i = 0; i < trickCount; ++i) {
        positions.push_back(ArcPosition(i, trickCount, _initialPetActionAngleOffset, _buttonsAngle, _buttonsOffset));
    }
    return positions;
}

void ActionMenuContainer::Init(Pet& pet, engine::Camera* playerCamera) {
    // The pet's state and trick buttons are made from the pet button template with the tricks.
    Open(pet.MouthTransform(), playerCamera);
    Owner().SetActive(true);
}

void ActionMenuContainer::Init(Item& item, engine::Camera* playerCamera) {
    Open(&item.GetTransform(), playerCamera);
    AddItemButtons(item);
    Owner().SetActive(true);
}

void ActionMenuContainer::Open(engine::Transform* target, engine::Camera* playerCamera) {
    _activeTransform = target ? &target->Owner() : nullptr;
    _camera = playerCamera;
    FollowTarget();
}

void ActionMenuContainer::AddItemButtons(Item& item) {
    const std::vector<ItemAction*> actions = item.GetAvailableActions();
    const int count = static_cast<int>(actions.size());
    _initialButtonsAngle = FirstArcAngle(count, _initialItemAngleOffset, _buttonsAngle);
    _buttonAppearDuration = ItemActionButton::DEFAULT_APPEAR_DURATION;
    if (!_itemActionButtonPrefab) return;
    engine::Ref<Item> target(&item);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(*_itemActionButtonPrefab, &GetTransform());
        auto* button = made ? made->GetComponent<ItemActionButton>() : nullptr;
        if (!button || !actions[i]) continue;
        _buttonAppearDuration = button->AppearDuration();
        const ItemAction* action = actions[i];
        button->SetData(*action);
        button->SetAction([target, action] {
            if (Player* player = Player::Instance()) player->StopInteractionWithObject();
            if (Item* tapped = target.Get()) action->Perform(*tapped);
        });
        button->PrepareAnimation(ArcPosition(i, count, _initialItemAngleOffset, _buttonsAngle, _buttonsOffset),
                                 _buttonsSize);
        _actionButtons.emplace_back(button);
    }
}

void ActionMenuContainer::OnEnable() {
    if (_isClosing) return;
    StopRoutine(_sequence);
    _sequence = StartRoutine(Appear());
}

void ActionMenuContainer::CloseButtons() {
    if (_isClosing) return;
    _isClosing = true;
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    StopRoutine(_sequence);
    _sequence = StartRoutine(Disappear());
}

engine::Routine ActionMenuContainer::Appear() {
    // The buttons are switched on after the menu itself: they can run their growth from the
    // next frame on.
    co_await engine::NextFrame{};
    for (const engine::Ref<engine::Component>& ref : std::vector(_actionButtons)) {
        if (auto* button = dynamic_cast<IActionButton*>(ref.Get())) button->AppearAnimation();
        co_await engine::WaitSeconds{_appearDelay};
    }
}

engine::Routine ActionMenuContainer::Disappear() {
    for (const engine::Ref<engine::Component>& ref : std::vector(_actionButtons)) {
        if (auto* button = dynamic_cast<IActionButton*>(ref.Get())) button->DisappearAnimation();
        co_await engine::WaitSeconds{_appearDelay};
    }
    co_await engine::WaitSeconds{_buttonAppearDuration};
    engine::Runtime::Get().Destroy(Owner());
}

void ActionMenuContainer::LateUpdate() { FollowTarget(); }

void ActionMenuContainer::FollowTarget() const {
    const engine::Camera* camera = _camera.Get();
    const engine::GameObject* target = _activeTransform.Get();
    engine::ui::RectTransform* rect = _rectTransform.Get();
    const engine::Transform* parent = GetTransform().Parent();
    const auto* parentRect = parent ? parent->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!camera || !target || !rect || !parentRect) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position());
    // The menu hangs from its parent's top-left corner, so its position is the point itself.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetAnchoredPosition(parentRect->ScreenToLocal({screen.x, screen.y}));
}

void ActionMenuContainer::Describe(engine::TypeBuilder<ActionMenuContainer>& t) {
    t.Field("_canvasGroup", &ActionMenuContainer::_canvasGroup)
        .Field("_rectTransform", &ActionMenuContainer::_rectTransform)
        .Field("_petActionButtonPrefab", &ActionMenuContainer::_petActionButtonPrefab)
        .Field("_itemActionButtonPrefab", &ActionMenuContainer::_itemActionButtonPrefab)
        .Field("_buttonsSize", &ActionMenuContainer::_buttonsSize)
        .Field("_disabledButtonsSize", &ActionMenuContainer::_disabledButtonsSize)
        .Field("_appearDelay", &ActionMenuContainer::_appearDelay).Min(0)
        .Field("_buttonsOffset", &ActionMenuContainer::_buttonsOffset).Min(0)
        .Field("_buttonsAngle", &ActionMenuContainer::_buttonsAngle)
        .Field("_initialItemAngleOffset", &ActionMenuContainer::_initialItemAngleOffset)
        .Field("_initialPetActionAngleOffset", &ActionMenuContainer::_initialPetActionAngleOffset)
        .Field("_initialPetStateAngleOffset", &ActionMenuContainer::_initialPetStateAngleOffset);
}

}  // namespace game
