#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"
#include "engine/ui/UiBehaviour.h"

#include <span>

namespace engine::ui {

// Space kept free inside a layout group's rect, canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Describe(TypeBuilder<Padding>& t);
};

// Where children sit in free space: row (upper, middle, lower) times 3 plus column (left, centre, right).
enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Places the active children of its object (inactive ones take no room); a child's own size is
// its size delta. Layout runs in every frame's pass; RebuildImmediate lays the canvas out now, for
// code that reads the children's rects in the same frame it changed them.
class LayoutGroup : public UiBehaviour {
public:
    // Children's rects in this element's units, for an own size and the children's sizes.
    virtual void Arrange(Vector2 size, std::span<const Vector2> childSizes, std::span<RectF> out) const = 0;
    // The size the children take with the padding.
    virtual Vector2 PreferredSize(Vector2 size, std::span<const Vector2> childSizes) const = 0;
    // Which sides of this element follow its children's extent (fit content).
    virtual bool FitsWidth() const = 0;
    virtual bool FitsHeight() const = 0;

    // Lays out this element's canvas now.
    void RebuildImmediate();

    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.layout = this;
    }
    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    // The offset of a block of `used` in `available` for an alignment fraction 0..1.
    static float Align(float available, float used, float fraction) { return (available - used) * fraction; }
    float AlignX() const { return static_cast<float>(static_cast<int>(_childAlignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(_childAlignment) / 3) * 0.5f; }

    Padding _padding;
    ChildAlignment _childAlignment = ChildAlignment::UpperLeft;
    bool _fitContent = false;
};

}  // namespace engine::ui
