#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// The base of the controls: an interactable flag and the tint of the graphic on its object for
// the normal, pressed and disabled looks. A control takes input only while it is interactable,
// every canvas group above it allows interaction and no disappear animation is hiding it.
class Selectable : public UiBehaviour, public PressHandler {
public:
    // The control's own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Whether input reaches the control now (own flag, groups above, running disappear animations).
    bool IsInteractable() const;
    // The tint of its graphic, given whether the groups above allow interaction.
    Color Tint(bool groupsAllow) const;

    void Awake() override;
    void OnDisable() override { _pressed = false; }
    void OnPointerDown(const PointerEventData&) override { _pressed = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { _pressed = false; }
    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.selectable = this;
    }
    static void Describe(TypeBuilder<Selectable>& t);

private:
    bool _interactable = true;
    Color _normalColor = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool _pressed = false;
};

}  // namespace engine::ui
