/*
 * Lays children out in a row or a column with one set of formulas. Main and Cross pick the
 * coordinate along and across the line, so the direction matters only when paddings, alignments
 * and final rects are chosen. Arrange places the children, and PreferredSize measures the length
 * they need.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace engine::ui {

float LinearLayoutGroup::MainPadding() const {
    return _horizontal ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float LinearLayoutGroup::CrossPadding() const {
    return _horizontal ? _padding.top + _padding.bottom : _padding.left + _padding.right;
}

void LinearLayoutGroup::Arrange(Vector2 size, std::span<const Vector2> childSizes, std::span<RectF> out) const {
    const size_t count = childSizes.size();
    if (count == 0) return;
    const bool controlMain = _horizontal ? _controlChildWidth : _controlChildHeight;
    const bool controlCross = _horizontal ? _controlChildHeight : _controlChildWidth;
    const float mainSpace = Main(size) - MainPadding();
    const float crossSpace = Cross(size) - CrossPadding();
    const float gaps = _spacing * static_cast<float>(count - 1);
    // Equal share after the gaps: space 320, three children and spacing 10 give (320 - 20) / 3 =
    // 100. It stops at 0 when the gaps alone exceed the space.
    const float shared = std::max(0.0f, (mainSpace - gaps) / static_cast<float>(count));

    float used = gaps;
    for (const Vector2 child : childSizes) used += controlMain ? shared : Main(child);
    const float mainFraction = _horizontal ? AlignX() : AlignY();
    const float crossFraction = _horizontal ? AlignY() : AlignX();
    // Shared sizes normally use up all the space, so alignment then moves nothing. Children longer
    // than the space get a negative offset: 260 centred in 200 starts 30 before the padded edge.
    float pen = (_horizontal ? _padding.left : _padding.top) + Align(mainSpace, used, mainFraction);
    const float crossStart = _horizontal ? _padding.top : _padding.left;

    for (size_t i = 0; i < count; ++i) {
        const float main = controlMain ? shared : Main(childSizes[i]);
        const float cross = controlCross ? crossSpace : Cross(childSizes[i]);
        // A child filling the cross axis has no free space left, so its offset is 0 for any
        // alignment.
        const float crossAt = crossStart + Align(crossSpace, cross, crossFraction);
        out[i] = _horizontal ? RectF{pen, crossAt, main, cross} : RectF{crossAt, pen, cross, main};
        pen += main + _spacing;
    }
}

Vector2 LinearLayoutGroup::PreferredSize(Vector2 size, std::span<const Vector2> childSizes) const {
    float main = MainPadding();
    // The children's own sizes count here, even where Arrange would give them equal shares.
    for (const Vector2 child : childSizes) main += Main(child);
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number of
    // gaps.
    if (!childSizes.empty()) main += _spacing * static_cast<float>(childSizes.size() - 1);
    // Only the fitted side changes; the other keeps the element's own size.
    return _horizontal ? Vector2{main, size.y} : Vector2{size.x, main};
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& t) {
    t.Base<LayoutGroup>()
        .Field("_spacing", &LinearLayoutGroup::_spacing)
        .Field("_controlChildWidth", &LinearLayoutGroup::_controlChildWidth)
        .Field("_controlChildHeight", &LinearLayoutGroup::_controlChildHeight);
}

// The direction is set by the constructor and is not a registered field, so the row and column
// types add nothing to their base here.
void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LinearLayoutGroup>(); }

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LinearLayoutGroup>(); }

}  // namespace engine::ui
