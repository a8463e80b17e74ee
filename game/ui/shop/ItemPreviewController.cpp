/*
 * Turns presses and drags on a screen area into rotation steps for a preview. A press stores the
 * finger's position and stops the preview's own turning, each drag passes on the step since the
 * last position, and a release lets the turning resume. The drag events also go to the nearest
 * active drag handler among the ancestors.
 */
#include "game/ui/shop/ItemPreviewController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiService.h"
#include "game/ui/shop/BasePreview.h"

namespace game {

void ItemPreviewController::SetBasePreview(game::BasePreview* preview) { _basePreview = engine::Ref<game::BasePreview>(preview); }

// A screen 2560 wide gives 2560 / 1920 = 1.33, so a drag of 256 pixels counts as 192. Without the
// UI service both scales stay at 1.
void ItemPreviewController::Start() {
    const auto* ui = engine::Runtime::Get().Service<engine::ui::UiService>();
    if (!ui) return;
    const engine::Vector2 screen = ui->ScreenSize();
    // A screen of no size keeps the reference scale rather than dividing by zero.
    if (screen.x > 0.0f) _xSensitivity = screen.x / REFERENCE_SCREEN.x;
    if (screen.y > 0.0f) _ySensitivity = screen.y / REFERENCE_SCREEN.y;
}

void ItemPreviewController::OnPointerDown(const engine::ui::PointerEventData& data) {
    _isDragging = true;
    // The first drag step is measured from where the finger came down.
    _lastDragPosition = data.position;
    if (game::BasePreview* preview = _basePreview.Get()) preview->SetDragging(true);
}

void ItemPreviewController::OnPointerUp(const engine::ui::PointerEventData&) {
    _isDragging = false;
    if (game::BasePreview* preview = _basePreview.Get()) preview->SetDragging(false);
}

void ItemPreviewController::OnBeginDrag(const engine::ui::PointerEventData& data) {
    if (engine::ui::DragHandler* above = DragHandlerAbove()) above->OnBeginDrag(data);
}

void ItemPreviewController::OnDrag(const engine::ui::PointerEventData& data) {
    // Passed on before the press check, so the handler above gets the drag even when no press was
    // noted here.
    if (engine::ui::DragHandler* above = DragHandlerAbove()) above->OnDrag(data);
    if (!_isDragging) return;
    const engine::Vector2 delta = data.position - _lastDragPosition;
    if (game::BasePreview* preview = _basePreview.Get()) preview->Rotate({delta.x / _xSensitivity, delta.y / _ySensitivity});
    // Stored after each step, so Rotate gets differences and not the whole distance: 100 to 130
    // gives 30, and the next step counts from 130.
    _lastDragPosition = data.position;
}

void ItemPreviewController::OnEndDrag(const engine::ui::PointerEventData& data) {
    if (engine::ui::DragHandler* above = DragHandlerAbove()) above->OnEndDrag(data);
}

// The search starts at the parent, so this component, a drag handler itself, can't find itself and
// recurse. Disabled handlers are passed over in favour of one further up.
engine::ui::DragHandler* ItemPreviewController::DragHandlerAbove() const {
    for (const engine::Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            auto* handler = dynamic_cast<engine::ui::DragHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled()) return handler;
        }
    }
    return nullptr;
}

void ItemPreviewController::Describe(engine::TypeBuilder<ItemPreviewController>& t) {
    t.Field("_basePreview", &ItemPreviewController::_basePreview);
}

}  // namespace game
