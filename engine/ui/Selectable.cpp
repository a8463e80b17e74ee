/*
 * Decides whether a control takes input and which tint it shows, from its own flag, the pressed
 * state and what lies above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner()) &&
           !RectTransform::InputBlockedAt(Owner());
}

Color Selectable::Tint(bool groupsAllow) const {
    // Disabled wins over pressed. An input block from above stops input but does not change the
    // tint.
    if (!_interactable || !groupsAllow) return _disabledColor;
    return _pressed ? _pressedColor : _normalColor;
}

// Guarantees a rect on the control's object.
void Selectable::Awake() { RectTransform::Require(Owner()); }

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("_interactable", &Selectable::_interactable)
        .Field("_normalColor", &Selectable::_normalColor)
        .Field("_pressedColor", &Selectable::_pressedColor)
        .Field("_disabledColor", &Selectable::_disabledColor);
}

}  // namespace engine::ui
