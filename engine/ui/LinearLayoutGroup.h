#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// A row (horizontal) or column (vertical) of children with spacing; a controlled side makes the
// children share the main axis equally or fill the cross axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}

    void Arrange(Vector2 size, std::span<const Vector2> childSizes, std::span<RectF> out) const override;
    Vector2 PreferredSize(Vector2 size, std::span<const Vector2> childSizes) const override;
    bool FitsWidth() const override { return _fitContent && _horizontal; }
    bool FitsHeight() const override { return _fitContent && !_horizontal; }
    static void Describe(TypeBuilder<LinearLayoutGroup>& t);

private:
    // A child's extent along the main (axis 0) or cross (axis 1) axis.
    float Main(Vector2 v) const { return _horizontal ? v.x : v.y; }
    float Cross(Vector2 v) const { return _horizontal ? v.y : v.x; }
    float MainPadding() const;
    float CrossPadding() const;

    bool _horizontal;
    float _spacing = 0.0f;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
    static void Describe(TypeBuilder<VerticalLayoutGroup>& t);
};

}  // namespace engine::ui
