// The editor's grid and object levels: placing and deleting whole tiles,
// placing and removing objects.
#include <algorithm>
#include <string>

#include "race/editor_keys.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "support/log.hpp"

namespace race {

namespace {

struct CellSpan {
    int w = 1;
    int h = 1;
};

// The cells a tile covers: its picture over the cell size, at least one
// each way. A number outside the palette sizes as one cell.
CellSpan SpanOf(const std::vector<TTile>& palette, int id, float tilesize) {
    // The division is cut down to whole cells: with cells of 64, a picture 128 wide covers 2 and
    // one 100 wide covers 1.
    const TTile* tile = PaletteTile(palette, id);
    if (!tile || !tile->img || tilesize <= 0) return {};
    return {std::max(1, static_cast<int>(tile->img->Width() / tilesize)),
            std::max(1, static_cast<int>(tile->img->Height() / tilesize))};
}

void EmptyCell(TTileData& cell) {
    cell = TTileData{};
}

}  // namespace

// Snaps down to a quarter turn, because the object level turns the same currentrot in steps of 15
// and lets it reach 360: 105 gives 90, 345 gives 270 and 360 gives 0.
int TTrack::GridRotation() const {
    return currentrot % 360 / 90 * 90;
}

// Works on the level being edited. A cell that holds a tile number clears that tile's span; a cell
// without one clears a block the size of a master tile, right and down from it. Covered cells lead
// on to their parent, so a click on one of them removes the whole tile.
int TTrack::DeleteTile(int x, int y) {
    const int level = editlevel - 1;
    if (level < 0 || level >= kGridLevels || x < 0 || y < 0 || x >= trackw || y >= trackh) return 0;
    if (!IsGridCell(x, y)) return 0;
    const int side = std::max(1, static_cast<int>(mastertilesize / tilesize));
    CellSpan span{side, side};
    support::LogMessage("W:" + std::to_string(span.w) + " H:" + std::to_string(span.h));
    const TTileData& origin = tile_level[level][x][y];
    // The span must be known before the loop, whose first pass empties this very cell.
    if (origin.id >= 0) span = SpanOf(tileset.GridPalette(level), origin.id, tilesize);
    for (int i = x; i < x + span.w && i < trackw; ++i) {
        for (int j = y; j < y + span.h && j < trackh; ++j) {
            support::LogMessage("Deleting Tile: " + std::to_string(i) + "," + std::to_string(j));
            TTileData& cell = tile_level[level][i][j];
            const int parentx = cell.parentx, parenty = cell.parenty;
            // Emptied before the parent goes, so a cell is never visited
            // twice and a damaged chain of parents still ends.
            EmptyCell(cell);
            // One valid coordinate is enough to get here; a pair such as (3, -1) is then turned
            // away by the range check of the nested call.
            if (parentx > -1 || parenty > -1) {
                support::LogMessage("Delete parent");
                DeleteTile(parentx, parenty);
            }
        }
    }
    return 0;
}

int TTrack::PlaceTile() {
    const int level = editlevel - 1;
    if (level < 0 || level >= kGridLevels || tilesize <= 0) return 0;
    const WorldPoint point = MouseWorldPoint();
    const int cx = static_cast<int>(point.x / tilesize), cy = static_cast<int>(point.y / tilesize);
    const int selected = Race().SelectedTile;
    if (selected < 0 || platform::KeyDown(kEditorKeyLeftCtrl)) return DeleteTile(cx, cy);
    const std::vector<TTile>& palette = tileset.GridPalette(level);
    if (!PaletteTile(palette, selected)) return 0;
    const CellSpan span = SpanOf(palette, selected, tilesize);
    support::LogMessage("PLACE EditLevel " + std::to_string(editlevel) + " W:" + std::to_string(span.w) +
                        " H:" + std::to_string(span.h) + " id:" + std::to_string(selected));
    // Clears each cell the new tile will cover, and with it every older tile that reaches into
    // them, so no covered cell is left pointing at a replaced parent. It has to run before the new
    // cells are written.
    for (int x = cx; x < cx + span.w; ++x) {
        for (int y = cy; y < cy + span.h; ++y) DeleteTile(x, y);
    }
    const int rotation = GridRotation();
    // Shift and A fill the whole ground level, each cell with a tile of its own, whatever the
    // picture's span.
    if (level == 0 && platform::KeyDown(kEditorKeyA) && platform::KeyDown(kEditorKeyLeftShift)) {
        for (auto& column : tile_level[0]) {
            for (TTileData& cell : column) cell = TTileData{selected, rotation, -1, -1};
        }
        return 0;
    }
    for (int x = cx; x < cx + span.w; ++x) {
        for (int y = cy; y < cy + span.h; ++y) {
            if (!IsGridCell(x, y) || x >= trackw || y >= trackh) continue;
            // Only the top left cell holds the tile number. A tile of 2 by 2 at (5, 3) puts its id
            // there, and the other three cells get id -1 and the parent (5, 3), which DeleteTile
            // follows back.
            const bool origin = x == cx && y == cy;
            tile_level[level][x][y] =
                origin ? TTileData{selected, rotation, -1, -1} : TTileData{-1, 0, cx, cy};
        }
    }
    return 0;
}

int TTrack::PlaceObject(bool front) {
    const int selected = Race().SelectedTile;
    if (!PaletteTile(tileset.objecttile_array, selected)) return 0;
    const WorldPoint point = MouseWorldPoint();
    // Positions snap down to the object grid: with obgrid 50, x = 130 becomes 100. A grid of 0 or
    // less counts as 1, which avoids a division by zero.
    const int grid = std::max(1, obgrid);
    const TTileData object{selected, currentrot, point.x / grid * grid, point.y / grid * grid};
    if (front) {
        l_objects.insert(l_objects.begin(), object);
    } else {
        l_objects.push_back(object);
    }
    return 0;
}

int TTrack::RemoveClosestObject() {
    const WorldPoint point = MouseWorldPoint();
    const int n = GetClosestOb(static_cast<float>(point.x), static_cast<float>(point.y));
    // GetClosestOb counts from 1, so 1 erases the first object and 0 erases nothing.
    if (n > 0) l_objects.erase(l_objects.begin() + (n - 1));
    return 0;
}

}  // namespace race
