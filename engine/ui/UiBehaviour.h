#pragma once

#include "engine/object/Component.h"

namespace engine::ui {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;
class RectTransform;
class Selectable;

// The UI parts one object carries, gathered in one scan of its components.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layout = nullptr;
    AspectRatioFitter* fitter = nullptr;
    RectMask* mask = nullptr;
    Selectable* selectable = nullptr;
};

// The base of the canvas's components: each tells the layout pass what part it plays, so one
// scan of an object's components finds them all.
class UiBehaviour : public Component {
public:
    // Puts this component into its slot of parts (only while it counts: see each override).
    virtual void AddTo(UiParts& parts) = 0;

    // The UI parts of an object.
    static UiParts PartsOf(const GameObject& object);
};

}  // namespace engine::ui
