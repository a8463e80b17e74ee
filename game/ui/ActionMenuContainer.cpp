/*
 * Builds a radial menu for a pet or an item, keeps it over its target and takes it down again.
 * Init aims the menu, creates the buttons and activates the object; OnEnable then starts the
 * staggered appearance. CloseButtons replaces that sequence with the staggered disappearance,
 * which ends by destroying the menu's object. Both sequences walk the same button list and share
 * one routine id, so that only one of them runs at a time, and the closing flag makes the change
 * final.
 */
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
#include "game/pets/tricks/PetAction.h"
#include "game/ui/IActionButton.h"
#include "game/ui/ItemAction.h"
#include "game/ui/ItemActionButton.h"
#include "game/ui/PetActionButton.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"

#include <cmath>
#include <functional>

namespace game {

// The arc is centred on half the offset, whatever the count. With offset 200, step 35 and three
// buttons the first angle is 200 + (200 - 70) * -0.5 = 135, and the buttons lie at 135, 100 and 65
// degrees, around 100.
float ActionMenuContainer::FirstArcAngle(int count, float offsetDegrees, float stepDegrees) {
    return offsetDegrees + (offsetDegrees - stepDegrees * static_cast<float>(count - 1)) * -0.5f;
}

engine::Vector2 ActionMenuContainer::ArcPosition(int index, int count, float offsetDegrees, float stepDegrees,
                                                 float radius) {
    // Angles fall as the index rises, so the buttons run clockwise on screen. At 135 degrees and
    // radius 300 the first one lies at about (-212, -212), up and to the left of the centre.
    const float degrees = FirstArcAngle(count, offsetDegrees, stepDegrees) - stepDegrees * static_cast<float>(index);
    const float radians = degrees * engine::Mathf::DEG2RAD;
    // Screen y runs down: a positive angle lies above the centre.
    return {radius * std::cos(radians), -radius * std::sin(radians)};
}

std::vector<IActionButton*> ActionMenuContainer::ActionButtons() const {
    std::vector<IActionButton*> buttons;
    for (const engine::Ref<engine::Component>& ref : _actionButtons) {
        // The cast gives null for a button that no longer exists, so such entries are left out and
        // an index in the result need not match one in _actionButtons.
        if (auto* button = dynamic_cast<IActionButton*>(ref.Get())) buttons.push_back(button);
    }
    return buttons;
}

// Each list counts from its own zero, so an extra trick does not move the state actions. Both arcs
// have the same radius and step; only their two offsets keep them apart.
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
    Open(pet.MouthTransform(), playerCamera);
    AddPetButtons(pet);
    // Activation comes last, so that the appearance started by OnEnable finds the menu placed and
    // its buttons made.
    Owner().SetActive(true);
}

void ActionMenuContainer::Init(Item& item, engine::Camera* playerCamera) {
    Open(&item.GetTransform(), playerCamera);
    AddItemButtons(item);
    Owner().SetActive(true);
}

// Follows the target's object through a reference that can be checked in later frames, and places
// the menu at once instead of waiting for the first LateUpdate.
void ActionMenuContainer::Open(engine::Transform* target, engine::Camera* playerCamera) {
    _activeTransform = target ? &target->Owner() : nullptr;
    _camera = playerCamera;
    FollowTarget();
}

namespace {

// A button's click: the interaction ends first, then the action is done on the target if it is
// still there.
template <class Target, class Action>
std::function<void()> EndInteractionThenPerform(Target& target, const Action* action) {
    // The target is looked up only after the interaction has ended, so one that disappears in that
    // step is skipped. The action is kept as a plain pointer and must outlive the button's
    // listener.
    return [ref = engine::Ref<Target>(&target), action] {
        if (Player* player = Player::Instance()) player->StopInteractionWithObject();
        if (Target* tapped = ref.Get()) action->Perform(*tapped);
    };
}

}  // namespace

template <class Button>
Button* ActionMenuContainer::AddButton(const engine::Template* prefab) {
    engine::GameObject* made = prefab ? engine::Instantiate(*prefab, &GetTransform()) : nullptr;
    auto* button = made ? made->GetComponent<Button>() : nullptr;
    if (!button) return nullptr;
    // The last button added sets the wait that Disappear keeps before it destroys the menu.
    _buttonAppearDuration = button->AppearDuration();
    _actionButtons.emplace_back(button);
    return button;
}

void ActionMenuContainer::AddItemButtons(Item& item) {
    const std::vector<ItemAction*> actions = item.GetAvailableActions();
    const int count = static_cast<int>(actions.size());
    _initialButtonsAngle = FirstArcAngle(count, _initialItemAngleOffset, _buttonsAngle);
    _buttonAppearDuration = ActionButtonBase::DEFAULT_APPEAR_DURATION;
    for (int i = 0; i < count; ++i) {
        // A null action still counts in the arc and keeps its index, so it leaves a gap instead of
        // shifting the buttons after it.
        if (!actions[i]) continue;
        auto* button = AddButton<ItemActionButton>(_itemActionButtonPrefab);
        if (!button) continue;
        button->SetData(*actions[i]);
        button->SetAction(EndInteractionThenPerform(item, actions[i]));
        button->PrepareAnimation(ArcPosition(i, count, _initialItemAngleOffset, _buttonsAngle, _buttonsOffset),
                                 _buttonsSize);
    }
}

void ActionMenuContainer::AddPetButtons(Pet& pet) {
    std::vector<const PetAction*> actions = pet.GetStateActions();
    // Taken before the tricks are appended; afterwards the size would cover both lists and the
    // state arc would be laid out for too many buttons.
    const auto stateCount = static_cast<int>(actions.size());
    const std::vector<const PetAction*> tricks = pet.GetActions();
    actions.insert(actions.end(), tricks.begin(), tricks.end());
    // The positions come in the same order as the joined actions, states first, so one index
    // serves both. With two states and three tricks, index 2 is the first trick.
    const std::vector<engine::Vector2> positions = PetArcPositions(stateCount, static_cast<int>(tricks.size()));
    _initialButtonsAngle = FirstArcAngle(static_cast<int>(tricks.size()), _initialPetActionAngleOffset, _buttonsAngle);
    _buttonAppearDuration = ActionButtonBase::DEFAULT_APPEAR_DURATION;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        auto* button = AddButton<PetActionButton>(_petActionButtonPrefab);
        if (!button) continue;
        button->SetData(&pet, actions[i]);
        button->SetAction(EndInteractionThenPerform(pet, actions[i]));
        // Sized once: a countdown running out while the menu is open does not regrow the button.
        button->PrepareAnimation(positions[i], button->IsInteractable() ? _buttonsSize : _disabledButtonsSize);
    }
}

void ActionMenuContainer::OnEnable() {
    // A menu that is enabled again while closing must not start Appear, as that would stop
    // Disappear and with it the destruction of the menu.
    if (_isClosing) return;
    StopRoutine(_sequence);
    _sequence = StartRoutine(Appear());
}

void ActionMenuContainer::CloseButtons() {
    // A repeated close is ignored; it would otherwise start the shrinking over from the first
    // button.
    if (_isClosing) return;
    _isClosing = true;
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    // An appearance still under way is stopped, or it would go on growing later buttons while the
    // earlier ones shrink.
    StopRoutine(_sequence);
    _sequence = StartRoutine(Disappear());
}

engine::Routine ActionMenuContainer::Appear() {
    // The buttons are switched on after the menu itself: they can run their growth from the
    // next frame on.
    co_await engine::NextFrame{};
    // Walks a copy, because the routine pauses between buttons and a change to the list in that
    // time would invalidate the iteration.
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
    // Gives the last button time to shrink. Three buttons with a 0.1 s delay start at 0, 0.1 and
    // 0.2 s; with a 0.25 s duration the menu goes at about 0.55 s. A shrink longer than one delay
    // plus this wait is cut short.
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
    // If the target, the camera or a rectangle is missing, the menu stays where it was last
    // placed; it does not close by itself.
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
