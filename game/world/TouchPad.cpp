/*
 * Turns a finger's drag into two named input axes, and a short, nearly still press into a button
 * press and release. OnPointerDown claims the finger, Update looks it up and writes its scaled
 * offset from _center, and OnPointerUp or OnDisable brings the axes back to zero. The control
 * style decides the centre: the image's middle, the point of the press, or the finger's previous
 * position. Start has to run first, because until it sets the axis flags WriteAxes writes nothing.
 */
#include "game/world/TouchPad.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <algorithm>

namespace game {
namespace {

// The screen the sensitivities are tuned for, pixels.
constexpr float REFERENCE_WIDTH = 1920.0f;
constexpr float REFERENCE_HEIGHT = 1080.0f;

}  // namespace

engine::InputState& TouchPad::Input() { return engine::Runtime::Get().Service<engine::InputService>()->State(); }

double TouchPad::RealTime() { return engine::Runtime::Get().GetTime().RealtimeSinceStartup(); }

void TouchPad::Start() {
    _useX = _axesToUse == AxisOption::Both || _axesToUse == AxisOption::OnlyHorizontal;
    _useY = _axesToUse == AxisOption::Both || _axesToUse == AxisOption::OnlyVertical;
    WriteAxes(engine::Vector2::Zero());
    if (const auto* ui = engine::Runtime::Get().Service<engine::ui::UiService>()) {
        const engine::Vector2 screen = ui->ScreenSize();
        // A screen 960 pixels wide doubles the value, so dragging across half the screen gives the
        // same axis offset as on the reference width.
        if (screen.x > 0.0f) _xSensitivity *= REFERENCE_WIDTH / screen.x;
        if (screen.y > 0.0f) _ySensitivity *= REFERENCE_HEIGHT / screen.y;
    }
    _image = GetComponent<engine::ui::Image>();
    _center = ImageCenter();
}

engine::Vector2 TouchPad::ImageCenter() const {
    const engine::ui::Image* image = _image.Get();
    const auto* rect = image ? image->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without an image or its rectangle the previous centre stays in use.
    if (!rect) return _center;
    const engine::RectF screen = rect->ScreenRect();
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
}

void TouchPad::OnPointerDown(const engine::ui::PointerEventData& data) {
    _lastTouchTime = RealTime();
    _lastTouchPointerId = data.pointerId;
    // A second finger becomes the tap candidate above but does not take over the drag, so it can
    // tap while the first one steers.
    if (_dragging) return;
    _dragging = true;
    _dragId = data.pointerId;
    // A tap down and up within one frame still aims where it touched.
    _currentTouchPosition = data.position;
    // The layout is fresh now that the press found the pad.
    _center = _controlStyle == ControlStyle::Absolute ? ImageCenter() : data.position;
}

void TouchPad::OnPointerUp(const engine::ui::PointerEventData& data) {
    // Update swaps the stored id for NO_TAP_POINTER once the drag moves too far, which makes this
    // comparison fail for that finger.
    if (data.pointerId == _lastTouchPointerId && RealTime() - _lastTouchTime < _triggerTime && !_fireInputName.empty()) {
        // Pressed and released at once: the button went up in this frame only.
        Input().SetButton(_fireInputName, true);
        Input().SetButton(_fireInputName, false);
    }
    // Lifting another finger leaves the drag running.
    if (data.pointerId == _dragId) EndDrag();
}

const engine::Touch* TouchPad::DragTouch() const {
    const auto touches = Input().Touches();
    const auto found = std::find_if(touches.begin(), touches.end(),
                                    [this](const engine::Touch& touch) { return touch.fingerId == _dragId; });
    return found != touches.end() ? &*found : nullptr;
}

void TouchPad::Update() {
    if (!_dragging) {
        _firstTouch.reset();
        return;
    }
    const engine::Touch* touch = _dragId == -1 ? nullptr : DragTouch();
    // While the finger is not found the axes keep their last values; EndDrag is what zeroes them.
    if (!touch) return;
    if (_controlStyle == ControlStyle::Swipe) {
        // The centre trails by one update, so the offset is the movement since then: from x 100 to
        // 110 at sensitivity 1 gives 10.
        _center = _previousTouchPos;
        _previousTouchPos = touch->position;
    }
    _currentTouchPosition = touch->position;
    // Screen y runs down; the vertical axis is positive upwards.
    const engine::Vector2 offset{(touch->position.x - _center.x) * _xSensitivity,
                                 (_center.y - touch->position.y) * _ySensitivity};
    // The first update of a drag only records the touch. In Swipe style the previous position may
    // still belong to an earlier drag, and the offset would jump.
    if (!_firstTouch) {
        _firstTouch = TimedTouch{*touch, RealTime()};
        return;
    }
    WriteAxes(offset);
    // The threshold is compared with the scaled offset, not raw pixels: at 1, an offset of 0.6 and
    // 0.9 has length 1.08 and ends the tap.
    if (_lastTouchPointerId == _dragId && offset.Magnitude() > _movementThreshold) _lastTouchPointerId = NO_TAP_POINTER;
}

void TouchPad::WriteAxes(engine::Vector2 value) const {
    engine::InputState& input = Input();
    // An axis that is not in use is left untouched, even when the others are zeroed.
    if (_useX) input.SetAxis(_horizontalAxisName, value.x);
    if (_useY) input.SetAxis(_verticalAxisName, value.y);
}

void TouchPad::EndDrag() {
    _dragId = -1;
    _dragging = false;
    WriteAxes(engine::Vector2::Zero());
}

// A pad disabled in mid-drag would otherwise leave its last offset on the axes and stay marked as
// dragging.
void TouchPad::OnDisable() { EndDrag(); }

void TouchPad::OnDestroy() {
    // The input keeps axes by name; leave them at rest rather than at the last offset.
    WriteAxes(engine::Vector2::Zero());
}

void TouchPad::Describe(engine::TypeBuilder<TouchPad>& t) {
    t.Field("_axesToUse", &TouchPad::_axesToUse)
        .Field("_controlStyle", &TouchPad::_controlStyle)
        .Field("_horizontalAxisName", &TouchPad::_horizontalAxisName)
        .Field("_verticalAxisName", &TouchPad::_verticalAxisName)
        .Field("_xSensitivity", &TouchPad::_xSensitivity)
        .Field("_ySensitivity", &TouchPad::_ySensitivity)
        .Field("_fireInputName", &TouchPad::_fireInputName)
        .Field("_movementThreshold", &TouchPad::_movementThreshold)
        .Field("_triggerTime", &TouchPad::_triggerTime);
}

}  // namespace game
