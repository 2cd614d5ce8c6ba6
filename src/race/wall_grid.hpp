#pragma once
// The wall segments of a circuit sorted into square cells, so that a car's
// movement is tested only against the walls near it. Segment i joins wall
// points i - 1 and i (a point whose id is 0 or less starts a new wall and
// joins nothing); each is listed in every cell its bounding box touches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "race/way_point.hpp"

namespace race {

class WallGrid {
  public:
    static constexpr int kCellSize = 64;

    // Sorts the segments of these points; the grid then stands for them
    // until it is built again.
    void Build(const std::vector<TWayPoint>& points);

    // Whether the grid was built from this very list at its present size.
    // An edit in place (a point moved) is not seen: rebuild after one.
    bool BuiltFrom(const std::vector<TWayPoint>& points) const {
        return built_ && source_ == points.data() && count_ == points.size();
    }

    // Calls visit(i) for every segment i whose bounding box may meet the
    // rectangle [left, right] x [top, bottom], each once and in rising i,
    // until visit returns true; returns whether one did. A rectangle with a
    // coordinate that is no finite number is handed every segment.
    template <typename Visit>
    bool ForEachNear(double left, double top, double right, double bottom, Visit visit) const;

  private:
    int CellColumn(double x) const;
    int CellRow(double y) const;
    // The segments of the cells in the rectangle, sorted and each once.
    const std::vector<std::uint32_t>& Gather(int column1, int row1, int column2, int row2) const;

    bool built_ = false;
    const TWayPoint* source_ = nullptr;
    std::size_t count_ = 0;
    int originColumn_ = 0;
    int originRow_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> cellStart_;  // columns_ * rows_ + 1 offsets into cellSegments_
    std::vector<std::uint32_t> cellSegments_;
    mutable std::vector<std::uint32_t> gathered_;
};

template <typename Visit>
bool WallGrid::ForEachNear(double left, double top, double right, double bottom, Visit visit) const {
    if (columns_ == 0) return false;
    const double limit = 1e15;
    const bool finite = left > -limit && left < limit && right > -limit && right < limit && top > -limit &&
                        top < limit && bottom > -limit && bottom < limit;
    if (!finite) {
        for (std::size_t i = 1; i < count_; ++i)
            if (visit(i)) return true;
        return false;
    }
    const int column1 = CellColumn(left);
    const int column2 = CellColumn(right);
    const int row1 = CellRow(top);
    const int row2 = CellRow(bottom);
    if (column1 == column2 && row1 == row2) {
        const std::size_t cell = static_cast<std::size_t>(row1) * columns_ + column1;
        for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
            if (visit(cellSegments_[k])) return true;
        return false;
    }
    for (const std::uint32_t i : Gather(column1, row1, column2, row2))
        if (visit(i)) return true;
    return false;
}

}  // namespace race
