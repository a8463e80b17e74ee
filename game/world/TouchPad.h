#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <climits>
#include <optional>
#include <string>

namespace engine {
class InputState;
}
namespace engine::ui {
class Image;
}

namespace game {

// The touch of a drag's first frame, with the real time it was seen.
struct TimedTouch {
    engine::Touch Touch;
    double Time = 0.0;
};

// The look pad: a UI image under the HUD. A drag writes its offset to two virtual axes, which
// the player's look reads; a short touch that barely moves is a tap, which releases the fire
// button for one frame. The drag follows its own finger by pointer id, so other fingers coming
// and going never move or freeze the look.
class TouchPad : public engine::Component, public engine::ui::PressHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2 };

    // The pointer id of a touch that moved too far to be a tap.
    static constexpr int NO_TAP_POINTER = INT_MIN;

    // A drag runs.
    bool IsDragging() const { return _dragging; }
    // The latest screen point of the dragging touch (pixels, y from the top).
    engine::Vector2 CurrentTouchPosition() const { return _currentTouchPosition; }
    // The scaled sensitivities in effect (after the screen-size scaling at start).
    float XSensitivity() const { return _xSensitivity; }
    float YSensitivity() const { return _ySensitivity; }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<TouchPad>& t);

private:
    static engine::InputState& Input();
    static double RealTime();
    void EndDrag();
    void WriteAxes(engine::Vector2 value) const;
    engine::Vector2 ImageCenter() const;
    // The drag's finger among this frame's touches; null once it is gone.
    const engine::Touch* DragTouch() const;

    AxisOption _axesToUse = AxisOption::Both;
    ControlStyle _controlStyle = ControlStyle::Absolute;
    std::string _horizontalAxisName = "Horizontal";
    std::string _verticalAxisName = "Vertical";
    float _xSensitivity = 1.0f;
    float _ySensitivity = 1.0f;
    std::string _fireInputName;
    float _movementThreshold = 1.0f;
    float _triggerTime = 0.5f;  // seconds

    std::optional<TimedTouch> _firstTouch;
    double _lastTouchTime = 0.0;
    int _lastTouchPointerId = 0;
    bool _useX = false;
    bool _useY = false;
    bool _dragging = false;
    int _dragId = -1;
    engine::Vector2 _previousTouchPos;
    engine::Vector2 _currentTouchPosition;
    engine::Vector2 _center;
    engine::Ref<engine::ui::Image> _image;
};

}  // namespace game
