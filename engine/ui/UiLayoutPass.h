#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

#include <optional>
#include <vector>

namespace engine::ui {

class Canvas;

// A spot that catches touches, in draw order: its screen rect (clipped) and its object.
// Valid only within the frame it was made in.
struct HitEntry {
    RectF rect;  // where it catches, clipped by the masks above it
    GameObject* object = nullptr;
    bool receivesInput = true;  // false below a running disappear animation
    bool round = false;         // catches only inside the ellipse inscribed in `shape`
    RectF shape;                // the unclipped rect of a round catcher

    // Whether a touch at a screen point lands on it.
    bool Catches(Vector2 screen) const;
};

// One walk over a root canvas's tree: computes every element's rect, collects the touch
// catchers in draw order and, when given a draw context, appends the draw list.
class UiLayoutPass {
public:
    UiLayoutPass(Vector2 screenSize, std::vector<HitEntry>* hits, UiDrawContext* draw)
        : _screenSize(screenSize), _hits(hits), _draw(draw) {}

    void Run(Canvas& root);

private:
    // What an element passes down to its children.
    struct State {
        UiMapping toScreen;
        Vector2 size;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool inputBlocked = false;
        std::optional<RectF> clip;
    };

    void Visit(GameObject& object, const UiParts& parts, const State& parent, RectF rect);
    void VisitChildren(GameObject& object, const UiParts& parts, const State& state);
    // The size an element asks of a layout group around it.
    Vector2 OwnSize(GameObject& object, const UiParts& parts);
    // The size with the sides a fitting layout group follows replaced by its children's extent.
    Vector2 FitContent(GameObject& object, const UiParts& parts, Vector2 size);
    // The size a fitting layout group's children take, for an own size.
    Vector2 ContentSize(GameObject& object, const UiParts& parts, Vector2 size);
    // Sizes from content fitting and the aspect-ratio fitter, about the pivot.
    RectF Refit(GameObject& object, const UiParts& parts, RectF rect, Vector2 parentSize);
    State Inherit(const UiParts& parts, const State& parent, const UiMapping& toScreen, Vector2 size) const;
    void Emit(GameObject& object, const UiParts& parts, const State& state);

    Vector2 _screenSize;
    std::vector<HitEntry>* _hits;
    UiDrawContext* _draw;
    // Scratch lists shared by every level of the walk; each level uses a range at their end.
    std::vector<GameObject*> _children;
    std::vector<UiParts> _childParts;
    std::vector<Vector2> _childSizes;
    std::vector<RectF> _childRects;
};

}  // namespace engine::ui
