// The circuit editor's levels: tiles, objects, rotations, timing lines and
// point lists, driven by real mouse and key events.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "race/editor_fixture.hpp"

namespace race::test {
namespace {

// One click of a case: the cell, the tile selected beforehand (-1 for no selection) and whether
// Ctrl is held.
struct Placement {
    int column, row, tile;
    bool ctrl = false;
};
struct Cell {
    int column, row;
    TTileData data;
};
// The expected cells are compared by index, so they must be listed by column and then by row, the
// order in which NonEmptyCells collects them.
struct PlacementCase {
    const char* name;
    std::vector<Placement> clicks;
    std::vector<Cell> cells;  // every cell that is not empty afterwards
};

// Takes the index into tile_level, which is one less than the editlevel that edits it: editlevel 2
// writes to index 1, and index 0 is the ground.
std::vector<Cell> NonEmptyCells(const TTrack& track, int level) {
    std::vector<Cell> cells;
    for (int x = 0; x < kGridColumns; ++x)
        for (int y = 0; y < kGridRows; ++y)
            if (track.tile_level[level][x][y] != TTileData{})
                cells.push_back({x, y, track.tile_level[level][x][y]});
    return cells;
}

TEST_F(EditorTest, TilesCoverTheirCellsAndGoAsAWhole) {
    // Cell data reads id, rotation, origin column, origin row. The clicked cell holds the tile id
    // and -1, -1 as origin; the other cells under the tile hold id -1 and point back. A 2x2 tile
    // on (10, 5) therefore leaves {-1, 0, 10, 5} in (11, 6). At the edge only the cells inside the
    // grid are written: column 29 is the last, so two of the four remain.
    const std::vector<PlacementCase> cases = {
        {"2x2 on (10, 5)",
         {{10, 5, kBigTile}},
         {{10, 5, {kBigTile, 0, -1, -1}},
          {10, 6, {-1, 0, 10, 5}},
          {11, 5, {-1, 0, 10, 5}},
          {11, 6, {-1, 0, 10, 5}}}},
        {"a 1x1 on (11, 6) first empties the whole 2x2",
         {{10, 5, kBigTile}, {11, 6, kOneCellTile}},
         {{11, 6, {kOneCellTile, 0, -1, -1}}}},
        {"Ctrl-click on a covered cell", {{10, 5, kBigTile}, {11, 6, kOneCellTile, true}}, {}},
        {"2x2 in column 29 is cut by the edge",
         {{29, 5, kBigTile}},
         {{29, 5, {kBigTile, 0, -1, -1}}, {29, 6, {-1, 0, 29, 5}}}},
        {"2x2 in row 23 is cut by the edge",
         {{10, 23, kBigTile}},
         {{10, 23, {kBigTile, 0, -1, -1}}, {11, 23, {-1, 0, 10, 23}}}},
        {"a number outside the palette places nothing", {{4, 4, 7}}, {}},
        {"no selection deletes", {{10, 5, kBigTile}, {10, 5, -1}}, {}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTrack& track = Editor();
        // A fresh grid for each case, since the same track serves them all.
        track.tile_level = TileGrid{};
        track.editlevel = 2;
        for (const Placement& click : c.clicks) {
            Race().SelectedTile = click.tile;
            // Set for every click, because a held key stays down until it is released and would
            // turn the next placement into a delete.
            HoldKey(SDL_SCANCODE_LCTRL, click.ctrl);
            ClickCell(click.column, click.row);
        }
        HoldKey(SDL_SCANCODE_LCTRL, false);
        const std::vector<Cell> cells = NonEmptyCells(track, 1);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].column, c.cells[i].column);
            EXPECT_EQ(cells[i].row, c.cells[i].row);
            EXPECT_EQ(cells[i].data, c.cells[i].data) << cells[i].column << "," << cells[i].row;
        }
        EXPECT_TRUE(NonEmptyCells(track, 0).empty()) << "the ground level changed";
    }
}

TEST_F(EditorTest, AAndShiftFillTheWholeGroundLevel) {
    TTrack& track = Editor();
    track.editlevel = 1;
    track.currentrot = 90;
    Race().SelectedTile = 2;
    HoldKey(SDL_SCANCODE_A, true);
    HoldKey(SDL_SCANCODE_LSHIFT, true);
    ClickCell(3, 3);
    const std::vector<Cell> cells = NonEmptyCells(track, 0);
    // 30 columns by 24 rows make 720 cells, so a single click has to fill every one with tile 2
    // and the current rotation. The keys still held at the end are released by the fixture's
    // TearDown.
    ASSERT_EQ(cells.size(), 720u);
    for (const Cell& cell : cells) EXPECT_EQ(cell.data, (TTileData{2, 90, -1, -1}));
}

// Random clicks of every kind never leave a covered cell naming an origin
// that does not cover it, and every delete ends, even on a damaged chain.
TEST_F(EditorTest, RandomEditsKeepEveryCoveredCellOnItsOrigin) {
    TTrack& track = Editor();
    track.editlevel = 2;
    // The fixed seed lets a failing run be repeated.
    std::mt19937 random(11);
    for (int i = 0; i < 400; ++i) {
        // The cast comes before the subtraction because the generator's result is unsigned: 0 - 1
        // would otherwise wrap round instead of giving -1.
        Race().SelectedTile = static_cast<int>(random() % 4) - 1;  // -1 .. 2, 2 outside the palette
        HoldKey(SDL_SCANCODE_LCTRL, random() % 5 == 0);
        ClickCell(static_cast<int>(random() % kGridColumns), static_cast<int>(random() % kGridRows));
    }
    HoldKey(SDL_SCANCODE_LCTRL, false);
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const TTileData& cell = track.tile_level[1][x][y];
            // Empty cells and origins have a negative parent, so only covered cells go on to the
            // checks.
            if (cell.parentx < 0) continue;
            ASSERT_TRUE(IsGridCell(cell.parentx, cell.parenty));
            const TTileData& origin = track.tile_level[1][cell.parentx][cell.parenty];
            // The 2x2 tile is the only one in the palette that covers a second cell, so every
            // origin named must hold it, at most one column and one row before the covered cell.
            EXPECT_EQ(origin.id, kBigTile) << x << "," << y;
            EXPECT_LE(x - cell.parentx, 1);
            EXPECT_LE(y - cell.parenty, 1);
            EXPECT_GE(x - cell.parentx, 0);
            EXPECT_GE(y - cell.parenty, 0);
        }
    }
    // Two cells naming each other, and one naming a cell off the grid.
    track.tile_level[1][3][3] = {-1, 0, 4, 3};
    track.tile_level[1][4][3] = {-1, 0, 3, 3};
    track.tile_level[1][5][5] = {-1, 0, 40, 5};
    // Deleting one cell of the loop has to clear both, and following the parents without a stop
    // would go round for ever. Column 40 lies beyond the grid, so there the delete may clear only
    // the cell itself.
    track.DeleteTile(3, 3);
    track.DeleteTile(5, 5);
    EXPECT_EQ(track.tile_level[1][3][3], TTileData{});
    EXPECT_EQ(track.tile_level[1][4][3], TTileData{});
    EXPECT_EQ(track.tile_level[1][5][5], TTileData{});
}

TEST_F(EditorTest, RightClicksTurnByLevelAndGridTilesStayOnRightAngles) {
    struct Turn {
        int level, from;
        bool shift;
        std::vector<int> after;
    };
    // On a grid level a right click adds 90, and a result above 270 becomes 0: 45 gives 135, 225,
    // then 0 in place of 315. Objects turn by 15 and may rest at 360 before going to 0. With Shift
    // they turn back, and 0 goes to 360 first.
    const std::vector<Turn> turns = {
        {2, 0, false, {90, 180, 270, 0}},
        {2, 45, false, {135, 225, 0}},
        {3, 345, false, {360, 0}},
        {3, 0, true, {360, 345}},
    };
    TTrack& track = Editor();
    for (const Turn& turn : turns) {
        // Level and starting angle in one number: 2045 is level 2 from 45 degrees.
        SCOPED_TRACE(turn.level * 1000 + turn.from);
        track.editlevel = turn.level;
        track.currentrot = turn.from;
        HoldKey(SDL_SCANCODE_LSHIFT, turn.shift);
        for (int expected : turn.after) {
            ClickCell(4, 4, 2);
            EXPECT_EQ(track.currentrot, expected);
        }
    }
    HoldKey(SDL_SCANCODE_LSHIFT, false);
    // A turn left over from the objects places a grid tile at the right
    // angle at or below it.
    track.editlevel = 2;
    Race().SelectedTile = kOneCellTile;
    // The angle is rounded down and not to the nearest, so 345 gives 270, while 360 is a full turn
    // and gives 0. Each click replaces the tile the last one left on (6, 6).
    for (const auto& [rotation, placed] : std::vector<std::pair<int, int>>{{135, 90}, {360, 0}, {345, 270}}) {
        track.currentrot = rotation;
        ClickCell(6, 6);
        EXPECT_EQ(track.tile_level[1][6][6].rotation, placed) << rotation;
    }
}

TEST_F(EditorTest, ObjectsSnapToTheGridAndComeAndGo) {
    TTrack& track = Editor();
    track.editlevel = 3;
    track.obgrid = 16;
    track.currentrot = 30;
    Race().SelectedTile = 1;
    PointAtWorld(1000, 517);
    Click();
    ASSERT_EQ(track.l_objects.size(), 1u);
    // An object keeps its world position in parentx and parenty. With a grid of 16, 1000 becomes
    // 62 * 16 = 992 and 517 becomes 32 * 16 = 512.
    EXPECT_EQ(track.l_objects[0], (TTileData{1, 30, 992, 512}));

    Race().SelectedTile = 0;
    PointAtWorld(2000, 2000);
    HoldKey(SDL_SCANCODE_LSHIFT, true);
    Click();
    HoldKey(SDL_SCANCODE_LSHIFT, false);
    ASSERT_EQ(track.l_objects.size(), 2u);
    EXPECT_EQ(track.l_objects[0].parentx, 2000) << "Shift puts it at the front";

    Race().SelectedTile = 5;  // outside the object palette
    Click();
    EXPECT_EQ(track.l_objects.size(), 2u);

    HoldKey(SDL_SCANCODE_LCTRL, true);
    // Close to the object at (992, 512) and far from the one at (2000, 2000). The selection is
    // still outside the palette, which must not stop a removal.
    PointAtWorld(1010, 520);
    Click();
    ASSERT_EQ(track.l_objects.size(), 1u);
    EXPECT_EQ(track.l_objects[0].parentx, 2000) << "Ctrl-click removes the nearest";
    PressKey(SDL_SCANCODE_DELETE);
    track.EditorStep();
    HoldKey(SDL_SCANCODE_LCTRL, false);
    EXPECT_TRUE(track.l_objects.empty());
}

TEST_F(EditorTest, TimingLinesTakeTwoClicksAndCtrlMovesTheNearestEndOfTheirId) {
    TTrack& track = Editor();
    track.editlevel = 4;
    PointAtWorld(300, 300);
    Click();
    ASSERT_EQ(track.l_waylines.size(), 1u);
    EXPECT_EQ(track.l_waylines[0], (TWayLine{1, 300, 300, -1, -1}));
    PointAtWorld(300, 500);
    Click();
    EXPECT_EQ(track.l_waylines[0], (TWayLine{1, 300, 300, 300, 500}));
    PointAtWorld(900, 300);
    Click();
    ASSERT_EQ(track.l_waylines.size(), 2u);
    EXPECT_EQ(track.l_waylines[1], (TWayLine{2, 900, 300, -1, -1}));

    // A copy of line 1 moves with it; the view offset is added to the mouse.
    track.l_waylines.push_back({1, 300, 300, 310, 510});
    PointAtWorld(310, 490);
    HoldKey(SDL_SCANCODE_LCTRL, true);
    Click();
    HoldKey(SDL_SCANCODE_LCTRL, false);
    EXPECT_EQ(track.l_waylines[0], (TWayLine{1, 300, 300, 310, 490}));
    EXPECT_EQ(track.l_waylines[2], (TWayLine{1, 300, 300, 310, 490}));
    EXPECT_EQ(track.l_waylines[1], (TWayLine{2, 900, 300, -1, -1}));

    Click(2);
    EXPECT_EQ(track.l_waylines.size(), 2u);
    PressKey(SDL_SCANCODE_DELETE);
    track.EditorStep();
    EXPECT_TRUE(track.l_waylines.empty());
}

TEST_F(EditorTest, PointListsGrowShrinkAndStartNewWalls) {
    TTrack& track = Editor();
    track.editlevel = 7;
    for (int x : {200, 400, 600}) {
        PointAtWorld(x, 300);
        Click();
    }
    PointAtWorld(800, 300);
    HoldKey(SDL_SCANCODE_LSHIFT, true);
    Click();
    HoldKey(SDL_SCANCODE_LSHIFT, false);
    PointAtWorld(1000, 300);
    Click();
    std::vector<int> ids;
    for (const TWayPoint& point : track.l_wallpoints) ids.push_back(point.id);
    // Shift gives a point the id 0, which begins a new wall. The point after it is numbered by its
    // place in the list, so it gets 5 and not 4.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 0, 5}));

    HoldKey(SDL_SCANCODE_LCTRL, true);
    PointAtWorld(420, 350);
    Click();
    HoldKey(SDL_SCANCODE_LCTRL, false);
    // The nearest point, (400, 300), moves to the mouse and keeps its id and its place in the
    // list.
    EXPECT_EQ(track.l_wallpoints[1], (TWayPoint{2, 420, 350}));
    EXPECT_EQ(track.l_wallpoints.size(), 5u);

    track.editlevel = 5;
    track.l_waypoints = {{1, 100, 100}, {2, 5000, 5000}};
    PointAtWorld(150, 150);  // near the first: the last goes all the same
    Click(2);
    EXPECT_EQ(track.l_waypoints, (std::vector<TWayPoint>{{1, 100, 100}}));
}

struct PageCase {
    int tiles;
    std::vector<int> pages;  // the page after each click on the page square
};

TEST_F(EditorTest, ThePaletteTurnsItsPagesAndPicksOnlyRealTiles) {
    // A column of 11 slots of 64 pixels below the 64 pixel page square fills the height exactly:
    // 64 + 11 * 64 = 768.
    core::App().screenh = 768;
    Race().TilesPerColumn = 11;
    TTrack& track = Editor();
    track.editlevel = 2;
    // The last page is the tile count divided by 11, rounded down. 20 tiles end on page 1, while
    // 22 also have a page 2 with nothing on it, and the click after the last page returns to 0.
    for (const PageCase& c : std::vector<PageCase>{{20, {1, 0}}, {22, {1, 2, 0}}}) {
        track.tileset.tracktile_array.clear();
        for (int n = 0; n < c.tiles; ++n) {
            TTile tile = SizedTile(n, 256, 256);
            tile.setPosX = 800 - 64;
            tile.setPosY = 64 + 64 * (n % 11);
            track.tileset.tracktile_array.push_back(tile);
        }
        track.tileset.page = 0;
        for (int page : c.pages) {
            MoveMouse(770, 30);
            Click();
            EXPECT_EQ(track.tileset.page, page) << c.tiles;
        }
    }
    // 22 tiles: page 1 holds 11 to 21, page 2 only 22 (none).
    Race().SelectedTile = 3;
    track.tileset.page = 1;
    // This is slot 4 of the column, so page 1 gives 11 + 4 = 15. On page 2 the same spot would be
    // tile 26, past the 22 tiles left by the last case above.
    MoveMouse(770, 64 + 64 * 4 + 10);
    Click();
    EXPECT_EQ(Race().SelectedTile, 15);
    track.tileset.page = 2;
    Click();
    EXPECT_EQ(Race().SelectedTile, 15) << "an empty slot selects nothing";
    EXPECT_TRUE(NonEmptyCells(track, 1).empty()) << "a palette click reached the map";
}

}  // namespace
}  // namespace race::test
