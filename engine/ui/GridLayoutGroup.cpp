/*
 * Places children in equal cells, row by row, and reports the height those rows need. Arrange and
 * PreferredSize both take the column count from Columns, so the measured height matches the rows
 * that get placed. The children's own sizes are not read, only how many there are.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::Columns(float width, size_t count) const {
    if (_constraintCount > 0) return _constraintCount;
    const float inner = width - _padding.left - _padding.right;
    // n columns need n cells but only n - 1 gaps, so one gap is added before dividing: inner width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3.
    const int fit = static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x)));
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

void GridLayoutGroup::Arrange(Vector2 size, std::span<const Vector2> childSizes, std::span<RectF> out) const {
    const size_t count = childSizes.size();
    if (count == 0) return;
    const int columns = Columns(size.x, count);
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns make (7 + 2) / 3
    // = 3 rows.
    const int rows = static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    // A fixed count may exceed the children; aligning only the filled columns centres 2 children
    // as a block of 2, even with 5 columns set.
    const int usedColumns = std::min(columns, static_cast<int>(count));
    const float blockWidth = static_cast<float>(usedColumns) * (_cellSize.x + _spacing.x) - _spacing.x;
    const float blockHeight = static_cast<float>(rows) * (_cellSize.y + _spacing.y) - _spacing.y;
    const float left = _padding.left + Align(size.x - _padding.left - _padding.right, blockWidth, AlignX());
    const float top = _padding.top + Align(size.y - _padding.top - _padding.bottom, blockHeight, AlignY());
    for (size_t i = 0; i < count; ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        out[i] = {left + column * (_cellSize.x + _spacing.x), top + row * (_cellSize.y + _spacing.y), _cellSize.x,
                  _cellSize.y};
    }
}

Vector2 GridLayoutGroup::PreferredSize(Vector2 size, std::span<const Vector2> childSizes) const {
    const size_t count = childSizes.size();
    const int columns = Columns(size.x, count);
    const size_t rows = (count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns);
    // Without rows the formula would give minus one spacing, so an empty grid is its padding
    // alone.
    const float cells = rows == 0 ? 0.0f : static_cast<float>(rows) * (_cellSize.y + _spacing.y) - _spacing.y;
    return {size.x, _padding.top + cells + _padding.bottom};
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>()
        .Field("_cellSize", &GridLayoutGroup::_cellSize)
        .Field("_spacing", &GridLayoutGroup::_spacing)
        .Field("_constraintCount", &GridLayoutGroup::_constraintCount);
}

}  // namespace engine::ui
