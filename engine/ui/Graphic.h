#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

// Something drawn on a canvas: a colour and whether it catches touches.
class Graphic : public UiBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Touches on it are caught (and reach the controls it belongs to).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Touches count only inside the ellipse its rect encloses (round buttons), not its corners.
    bool RoundHit() const { return _roundHit; }
    void SetRoundHit(bool round) { _roundHit = round; }

    // Appends this frame's quads.
    virtual void Draw(UiDrawContext& context, const GraphicPlacement& placement) = 0;

    void Awake() override;
    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.graphic = this;
    }
    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _roundHit = false;
};

}  // namespace engine::ui
