/*
 * Routes a pointer click through Press, so taps and calls from code meet the same interactable
 * check before the click event runs.
 */
#include "engine/ui/Button.h"

#include "engine/content/TypeBuilder.h"

namespace engine::ui {

bool Button::Press() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Describe(TypeBuilder<Button>& t) { t.Base<Selectable>().Field("_onClick", &Button::_onClick); }

}  // namespace engine::ui
