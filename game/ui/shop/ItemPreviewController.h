#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class BasePreview;

// The screen area whose drags turn a preview. Drags are scaled to the 1920 x 1080 reference
// screen, so the same fraction of any screen turns the same amount. A drag also reaches the
// scroller above the area, so a page can be swiped and turned at once.
class ItemPreviewController : public engine::Component,
                              public engine::ui::PressHandler,
                              public engine::ui::DragHandler {
public:
    static constexpr engine::Vector2 REFERENCE_SCREEN{1920.0f, 1080.0f};

    game::BasePreview* BasePreview() const { return _basePreview.Get(); }
    void SetBasePreview(game::BasePreview* preview);
    bool IsDragging() const { return _isDragging; }

    void Start() override;
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;

    static void Describe(engine::TypeBuilder<ItemPreviewController>& t);

private:
    engine::ui::DragHandler* DragHandlerAbove() const;

    engine::Ref<game::BasePreview> _basePreview;
    bool _isDragging = false;
    engine::Vector2 _lastDragPosition;
    float _xSensitivity = 1.0f;
    float _ySensitivity = 1.0f;
};

}  // namespace game
