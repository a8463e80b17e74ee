#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of one size, filled row by row from the top-left; a fixed column count, or
// as many columns as fit when it is 0. Fitting content grows the height with the rows.
class GridLayoutGroup : public LayoutGroup {
public:
    void Arrange(Vector2 size, std::span<const Vector2> childSizes, std::span<RectF> out) const override;
    Vector2 PreferredSize(Vector2 size, std::span<const Vector2> childSizes) const override;
    bool FitsWidth() const override { return false; }
    bool FitsHeight() const override { return _fitContent; }
    static void Describe(TypeBuilder<GridLayoutGroup>& t);

private:
    int Columns(float width, size_t count) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    int _constraintCount = 0;
};

}  // namespace engine::ui
