#pragma once
// What a track file holds: the tile grid on two levels and the five lists.
#include <array>
#include <vector>

#include "race/tile_data.hpp"
#include "race/way_point.hpp"

namespace race {

constexpr int kGridLevels = 2;  // 0 ground, 1 track
constexpr int kGridColumns = 30;
constexpr int kGridRows = 24;

// Indexed [level][column][row].
using TileGrid = std::array<std::array<std::array<TTileData, kGridRows>, kGridColumns>, kGridLevels>;

struct TrackLayout {
    TileGrid tile_level;
    std::vector<TTileData> l_objects;
    std::vector<TWayLine> l_waylines;
    std::vector<TWayPoint> l_waypoints;
    std::vector<TWayPoint> l_pitwaypoints;
    std::vector<TWayPoint> l_wallpoints;

    bool operator==(const TrackLayout&) const = default;
};

inline bool IsGridCell(int column, int row) {
    return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

}  // namespace race
