/*
 * Builds and searches a compact index from square cells to wall segments. Build lays all the cell
 * lists end to end in one array, with an offset table marking where each begins, and ForEachNear
 * reads those lists, going through Gather when a rectangle covers several cells. Segments are
 * stored as indices into the point list, so the caller must keep using the list the grid was built
 * from.
 */
#include "race/wall_grid.hpp"

#include <algorithm>
#include <cmath>

namespace race {

namespace {

// Rounds down and not towards zero, so that -10 falls in cell -1 and not in cell 0 with the small
// positive values.
int FloorCell(double v) {
    return static_cast<int>(std::floor(v / WallGrid::kCellSize));
}

}  // namespace

void WallGrid::Build(const std::vector<TWayPoint>& points) {
    built_ = true;
    source_ = points.data();
    count_ = points.size();
    columns_ = rows_ = 0;
    cellStart_.clear();
    cellSegments_.clear();
    gathered_.clear();

    // The cells the walls span, and no more: a point outside them is taken
    // to the nearest edge cell, which keeps every segment it could meet.
    bool any = false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].id <= 0) continue;
        for (const TWayPoint* p : {&points[i - 1], &points[i]}) {
            if (!any) {
                minX = maxX = p->x;
                minY = maxY = p->y;
                any = true;
            }
            minX = std::min(minX, p->x);
            maxX = std::max(maxX, p->x);
            minY = std::min(minY, p->y);
            maxY = std::max(maxY, p->y);
        }
    }
    // Leaving columns_ at 0 makes ForEachNear return at once, and keeps CellColumn and CellRow
    // from clamping to a range that ends at -1.
    if (!any) return;
    // The origin and size must be set before forCells runs, as CellColumn and CellRow use them.
    // Walls from x -10 to 200 span cells -1 to 3, which makes 5 columns.
    originColumn_ = FloorCell(minX);
    originRow_ = FloorCell(minY);
    columns_ = FloorCell(maxX) - originColumn_ + 1;
    rows_ = FloorCell(maxY) - originRow_ + 1;

    // Two passes: count each cell's segments, then fill them in rising order.
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    std::vector<std::uint32_t> counts(cells + 1, 0);
    auto forCells = [&](std::size_t i, auto action) {
        const TWayPoint& a = points[i];
        const TWayPoint& b = points[i - 1];
        const int column1 = CellColumn(std::min(a.x, b.x));
        const int column2 = CellColumn(std::max(a.x, b.x));
        const int row1 = CellRow(std::min(a.y, b.y));
        const int row2 = CellRow(std::max(a.y, b.y));
        for (int row = row1; row <= row2; ++row)
            for (int column = column1; column <= column2; ++column)
                action(static_cast<std::size_t>(row) * columns_ + column);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].id <= 0) continue;
        forCells(i, [&](std::size_t cell) { ++counts[cell + 1]; });
    }
    // Counts were stored one place late, so the running sum turns them into starting offsets:
    // cells holding 2, 0 and 3 segments give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (std::size_t cell = 0; cell < cells; ++cell) counts[cell + 1] += counts[cell];
    // Copied before the fill, which advances counts as its write positions.
    cellStart_ = counts;
    cellSegments_.resize(cellStart_[cells]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].id <= 0) continue;
        forCells(i, [&](std::size_t cell) { cellSegments_[counts[cell]++] = static_cast<std::uint32_t>(i); });
    }
}

// Clamping happens before the conversion because a far coordinate may not fit an int. NaN would
// pass through the clamp, so ForEachNear sorts it out beforehand.
int WallGrid::CellColumn(double x) const {
    const double column = std::floor(x / kCellSize) - originColumn_;
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(columns_ - 1)));
}

int WallGrid::CellRow(double y) const {
    const double row = std::floor(y / kCellSize) - originRow_;
    return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(rows_ - 1)));
}

// The result is a shared buffer that the next call overwrites, so a visitor must not start another
// search of this grid, and two threads must not search it together although the method is const.
const std::vector<std::uint32_t>& WallGrid::Gather(int column1, int row1, int column2, int row2) const {
    gathered_.clear();
    for (int row = row1; row <= row2; ++row)
        for (int column = column1; column <= column2; ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
            gathered_.insert(gathered_.end(), cellSegments_.begin() + cellStart_[cell],
                             cellSegments_.begin() + cellStart_[cell + 1]);
        }
    // A segment listed in several cells was gathered several times; sorting brings the copies
    // together for unique and restores the rising order.
    std::sort(gathered_.begin(), gathered_.end());
    gathered_.erase(std::unique(gathered_.begin(), gathered_.end()), gathered_.end());
    return gathered_;
}

}  // namespace race
