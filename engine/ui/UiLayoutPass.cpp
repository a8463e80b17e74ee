/*
 * Walks a canvas tree from the root down, giving each object its rect, screen mapping and
 * inherited state, and fills the hit list and the draw list when these are wanted. Visit settles
 * one object, emits its graphic and then places its children, each of which is visited in turn.
 * Sizes that depend on content are measured from the bottom up by OwnSize, FitContent and
 * ContentSize. The child lists are shared by the whole recursion and used as stacks, so each call
 * must leave them at the length it found.
 */
#include "engine/ui/UiLayoutPass.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

#include <span>

namespace engine::ui {
namespace {

RectF ScreenRectOf(const UiMapping& toScreen, Vector2 size) {
    const Vector2 topLeft = toScreen.Apply({0.0f, 0.0f});
    return {topLeft.x, topLeft.y, size.x * toScreen.scale.x, size.y * toScreen.scale.y};
}

Vector2 PivotOf(const UiParts& parts) { return parts.rect ? parts.rect->Pivot() : Vector2{0.5f, 0.5f}; }

}  // namespace

bool HitEntry::Catches(Vector2 screen) const {
    // rect is the part left after clipping, while shape below is the full rect, so clipping does
    // not distort the ellipse.
    if (!rect.Contains(screen)) return false;
    if (!round) return true;
    const float rx = shape.width * 0.5f;
    const float ry = shape.height * 0.5f;
    const float dx = (screen.x - (shape.x + rx)) / rx;
    const float dy = (screen.y - (shape.y + ry)) / ry;
    // For a 100 by 50 shape at the origin, (90, 25) gives 0.64 and is caught; (90, 45) gives 0.64
    // + 0.64 = 1.28 and is not, although it is inside the rect.
    return dx * dx + dy * dy <= 1.0f;
}

void UiLayoutPass::Run(Canvas& root) {
    GameObject& object = root.Owner();
    const float scale = root.ScaleFactor(_screenSize);
    State top;
    top.toScreen = {{0.0f, 0.0f}, {scale, scale}};
    // A 1920 by 1080 screen with a factor of 2 gives a canvas of 960 by 540 units, drawn at 2
    // pixels per unit.
    top.size = _screenSize / scale;
    Visit(object, UiBehaviour::PartsOf(object), top, {0.0f, 0.0f, top.size.x, top.size.y});
}

void UiLayoutPass::Visit(GameObject& object, const UiParts& parts, const State& parent, RectF rect) {
    // A disabled canvas drops its whole subtree, from hits as well as drawing.
    if (parts.canvas && !parts.canvas->Enabled()) return;
    // Must come before the pivot is worked out, since scaling is done around the pivot of the
    // final rect.
    rect = Refit(object, parts, rect, parent.size);
    const Vector3 scale3 = object.GetTransform().LocalScale();
    const Vector2 scale{scale3.x, scale3.y};
    const Vector2 pivot = PivotOf(parts);
    const Vector2 pivotAt{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    // Scaling leaves the pivot in place: x 100, width 200, pivot 0.5 and scale 0.5 put the pivot
    // at 200 and the left edge at 150. The size stays 200 in local units, and the mapping's scale
    // shrinks it on screen.
    const Vector2 topLeft{pivotAt.x + scale.x * (rect.x - pivotAt.x), pivotAt.y + scale.y * (rect.y - pivotAt.y)};
    const UiMapping toScreen{parent.toScreen.Apply(topLeft),
                             {parent.toScreen.scale.x * scale.x, parent.toScreen.scale.y * scale.y}};
    if (parts.rect) {
        // Written back to the rect so the result outlasts the walk; the state passed down does
        // not.
        parts.rect->_localRect = rect;
        parts.rect->_toScreen = toScreen;
    }
    const State state = Inherit(parts, parent, toScreen, {rect.width, rect.height});
    // Goes before the children, so their quads and hits are added after their parent's and end up
    // on top.
    Emit(object, parts, state);
    VisitChildren(object, parts, state);
}

UiLayoutPass::State UiLayoutPass::Inherit(const UiParts& parts, const State& parent, const UiMapping& toScreen,
                                          Vector2 size) const {
    State state = parent;
    state.toScreen = toScreen;
    state.size = size;
    if (const CanvasGroup* group = parts.group) {
        const bool fresh = group->IgnoreParentGroups();
        // Alpha 0.5 under a parent's 0.5 gives 0.25, or 0.5 when the group ignores its parents.
        state.alpha = (fresh ? 1.0f : parent.alpha) * group->Alpha();
        state.blocksRaycasts = (fresh || parent.blocksRaycasts) && group->BlocksRaycasts();
        state.interactable = (fresh || parent.interactable) && group->Interactable();
    }
    // Only ever switched on, so a block reaches the whole subtree, and a group that ignores its
    // parents does not lift it.
    if (parts.rect && parts.rect->InputBlocked()) state.inputBlocked = true;
    if (parts.mask) {
        const RectF own = ScreenRectOf(toScreen, size);
        // Nested masks narrow the clip, and the mask's own graphic is clipped too because Emit
        // gets this state.
        state.clip = parent.clip ? RectF::Intersect(*parent.clip, own) : own;
    }
    return state;
}

void UiLayoutPass::Emit(GameObject& object, const UiParts& parts, const State& state) {
    if (!parts.graphic) return;
    const RectF screen = ScreenRectOf(state.toScreen, state.size);
    // Alpha plays no part here, so a fully transparent graphic can still catch touches.
    if (_hits && parts.graphic->RaycastTarget() && state.blocksRaycasts) {
        const RectF caught = state.clip ? RectF::Intersect(*state.clip, screen) : screen;
        // With input blocked the entry is still added, marked as receiving none, so touches do not
        // fall through to what is behind.
        if (!caught.IsEmpty()) _hits->push_back({caught, &object, !state.inputBlocked, parts.graphic->RoundHit(), screen});
    }
    if (_draw && state.alpha > 0.0f) {
        GraphicPlacement placement;
        placement.screenRect = screen;
        placement.pixelsPerUnit = state.toScreen.scale.y;
        placement.alpha = state.alpha;
        placement.tint = parts.selectable ? parts.selectable->Tint(state.interactable) : Color::White();
        placement.clip = state.clip;
        parts.graphic->Draw(*_draw, placement);
    }
}

void UiLayoutPass::VisitChildren(GameObject& object, const UiParts& parts, const State& state) {
    // Entries from base on belong to this call; those below are still in use by the callers
    // further up.
    const size_t base = _children.size();
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->Owner();
        // Inactive children get no entry, so a layout group leaves no gap for them.
        if (!childObject.ActiveInHierarchy()) continue;
        _children.push_back(&childObject);
        _childParts.push_back(UiBehaviour::PartsOf(childObject));
    }
    const size_t count = _children.size() - base;
    _childSizes.resize(base + count);
    _childRects.resize(base + count);
    if (parts.layout) {
        for (size_t i = 0; i < count; ++i) {
            // Held in a local first, because OwnSize can grow _childSizes and move its storage.
            const Vector2 size = OwnSize(*_children[base + i], _childParts[base + i]);
            _childSizes[base + i] = size;
        }
        // The spans point into the lists' storage, so they are made only after the measuring that
        // could move it.
        parts.layout->Arrange(state.size, std::span<const Vector2>(_childSizes.data() + base, count),
                              std::span<RectF>(_childRects.data() + base, count));
    } else {
        for (size_t i = 0; i < count; ++i) {
            const RectTransform* rect = _childParts[base + i].rect;
            // A child without a rect fills its parent.
            _childRects[base + i] = rect ? rect->RectIn(state.size) : RectF{0.0f, 0.0f, state.size.x, state.size.y};
        }
    }
    for (size_t i = 0; i < count; ++i) {
        // Copies: the walk below grows the scratch lists.
        GameObject* child = _children[base + i];
        const UiParts childParts = _childParts[base + i];
        const RectF childRect = _childRects[base + i];
        Visit(*child, childParts, state, childRect);
    }
    _children.resize(base);
    _childParts.resize(base);
    _childSizes.resize(base);
    _childRects.resize(base);
}

Vector2 UiLayoutPass::OwnSize(GameObject& object, const UiParts& parts) {
    const Vector2 size = FitContent(object, parts, parts.rect ? parts.rect->SizeDelta() : Vector2{});
    // The parent's layout has not placed this object yet, so the fitter gets the object's own size
    // in place of a parent size.
    return parts.fitter ? parts.fitter->Fit(size, size) : size;
}

Vector2 UiLayoutPass::FitContent(GameObject& object, const UiParts& parts, Vector2 size) {
    if (!parts.layout || !(parts.layout->FitsWidth() || parts.layout->FitsHeight())) return size;
    const Vector2 content = ContentSize(object, parts, size);
    // Only fitted axes take the content's size: 200 by 50 with content of 120 by 300 and only
    // height fitted gives 200 by 300.
    return {parts.layout->FitsWidth() ? content.x : size.x, parts.layout->FitsHeight() ? content.y : size.y};
}

Vector2 UiLayoutPass::ContentSize(GameObject& object, const UiParts& parts, Vector2 size) {
    const size_t base = _childSizes.size();
    for (const Transform* child : object.GetTransform().Children()) {
        GameObject& childObject = child->Owner();
        if (!childObject.ActiveInHierarchy()) continue;
        // The nested call uses the same list above this one's entries and shrinks it again, so the
        // push below lands next to the earlier siblings.
        const Vector2 childSize = OwnSize(childObject, UiBehaviour::PartsOf(childObject));
        _childSizes.push_back(childSize);
    }
    const Vector2 content = parts.layout->PreferredSize(
        size, std::span<const Vector2>(_childSizes.data() + base, _childSizes.size() - base));
    _childSizes.resize(base);
    return content;
}

RectF UiLayoutPass::Refit(GameObject& object, const UiParts& parts, RectF rect, Vector2 parentSize) {
    // Measures again from the rect the parent gave, so content whose height depends on width sees
    // the width it really got.
    Vector2 size = FitContent(object, parts, {rect.width, rect.height});
    if (parts.fitter) size = parts.fitter->Fit(size, parentSize);
    if (size.x == rect.width && size.y == rect.height) return rect;
    const Vector2 pivot = PivotOf(parts);
    const Vector2 pivotAt{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    // Resizes around the pivot: x 100 and width 200 with pivot 0.5, grown to 300, keeps the pivot
    // at 200 and moves x to 50.
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

}  // namespace engine::ui
