#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// An on-screen stick: dragging from where it was pressed deflects it up to its range and feeds
// the walking axes, so a touch stick and the keyboard steer alike. Letting go, or hiding it,
// centres it and clears the axes it set.
class Joystick : public Selectable, public DragHandler {
public:
    // The stick and the keyboard together, each axis -1..1 (x right, y forward).
    Vector2 Direction() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnDisable() override;
    static void Describe(TypeBuilder<Joystick>& t);

private:
    void Deflect(Vector2 screenOffset);

    Ref<RectTransform> _handleRect;
    float _range = 100.0f;  // pixels of drag for a full deflection
    Vector2 _deflection;
};

}  // namespace engine::ui
