/*
 * Checks the circuit file format by turning layouts into bytes with SerializeTrackFile and reading
 * them back with ParseTrackFile. A file is a grid of fixed size followed by tagged records of
 * 32-bit integers, which fill the object, timing line and point lists. The tests build sound or
 * damaged input from an empty grid plus hand-written records, then compare the parsed layout or
 * the reported problem. Bad grid cells are repaired and stray integers skipped, while truncated
 * input and too many records make the whole parse fail.
 */
#include "race/track_file_format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace race {
namespace {

// The integers of a file, written as the game writes them.
std::vector<std::uint8_t> Bytes(const std::vector<std::int32_t>& ints) {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t value : ints) {
        // The shifts run on the unsigned value and emit the lowest byte first: 258 becomes 2, 1,
        // 0, 0, and -1 becomes four 0xff bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

// Takes the first part by value, so one grid can serve as the start of several files.
std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::uint8_t> EmptyGrid() {
    return SerializeTrackFile(TrackLayout{});
}

// A small circuit: a 2x2 track tile at (10, 5), ground tiles, and each list.
TrackLayout SampleLayout() {
    TrackLayout layout;
    // The indices are level, column, row, with ground on level 0 and track on level 1. Cell
    // [29][23] is the far corner of the 30x24 grid, which catches a swap of columns and rows.
    layout.tile_level[0][0][0] = {0, 0, -1, -1};
    layout.tile_level[0][29][23] = {3, 270, -1, -1};
    layout.tile_level[1][10][5] = {4, 90, -1, -1};
    // The three cells covered by the 2x2 tile have id -1 and name the tile's own cell, (10, 5), as
    // their parent.
    layout.tile_level[1][11][5] = {-1, 0, 10, 5};
    layout.tile_level[1][10][6] = {-1, 0, 10, 5};
    layout.tile_level[1][11][6] = {-1, 0, 10, 5};
    // Objects reuse the tile structure, with the last two fields holding a position instead of a
    // parent cell. That is why values such as -20 and 7000 must survive.
    layout.l_objects = {{2, 345, 1000, 517}, {0, 360, -20, 7000}, {7, 15, 12, 14}};
    layout.l_waylines = {{1, 10, 20, 30, 40}, {2, 50, 60, -1, -1}};
    layout.l_waypoints = {{1, 100, 100}, {2, 300, 120}, {3, 500, 90}};
    layout.l_pitwaypoints = {{1, 80, 200}};
    layout.l_wallpoints = {{0, 1, 2}, {2, 3, 4}, {0, 5, 6}};
    return layout;
}

TEST(TrackFile, SaveThenLoadGivesTheSameCircuitAndTheSameBytes) {
    const TrackLayout layout = SampleLayout();
    const std::vector<std::uint8_t> bytes = SerializeTrackFile(layout);
    // Counts the tag with each record: 3 objects of 5 integers, 2 timing lines of 6 and 7 points
    // of 4 make 55 integers, or 220 bytes after the grid.
    EXPECT_EQ(bytes.size(), kTrackGridBytes + 4 * (3 * 5 + 2 * 6 + 7 * 4));
    const std::optional<TrackLayout> loaded = ParseTrackFile(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, layout);
    EXPECT_EQ(SerializeTrackFile(*loaded), bytes);
}

TEST(TrackFile, GridOnlyGivesEmptyLists) {
    const std::optional<TrackLayout> loaded = ParseTrackFile(EmptyGrid());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->l_objects.empty() && loaded->l_waylines.empty() && loaded->l_waypoints.empty() &&
                loaded->l_pitwaypoints.empty() && loaded->l_wallpoints.empty());
}

TEST(TrackFile, RecordsInAnyOrderWithStrayTagsAndDroppedObjects) {
    // The dropped object must still consume its five integers. If just its tag were skipped, the 5
    // further along would be taken for a record tag and swallow the start of the next object.
    const auto bytes = Concat(EmptyGrid(), Bytes({
                                               3, 2,  30,  40,        // racing point before any object
                                               7,                     // stray integer
                                               1, -1, 90,  5,  6,     // object without a tile: dropped
                                               1, 4,  360, 7,  8,     // object rotations keep 360
                                               0, -9, 99,             // more stray integers
                                               2, 1,  1,   2,  3, 4,  // timing line
                                               3, 1,  10,  20,        // racing point, kept in file order
                                           }));
    const std::optional<TrackLayout> loaded = ParseTrackFile(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->l_objects, (std::vector<TTileData>{{4, 360, 7, 8}}));
    EXPECT_EQ(loaded->l_waylines, (std::vector<TWayLine>{{1, 1, 2, 3, 4}}));
    EXPECT_EQ(loaded->l_waypoints, (std::vector<TWayPoint>{{2, 30, 40}, {1, 10, 20}}));
}

TEST(TrackFile, GridCellsAreRepairedAsTheyLoad) {
    TrackLayout stored = SampleLayout();
    auto& track = stored.tile_level[1];
    track[0][0] = {5, 360, -1, -1};  // 360 draws like 0
    // A parent has to lie in columns 0 to 29 and rows 0 to 23 and hold a tile itself. Columns 1 to
    // 7 each break one of these conditions, so they come back as empty cells.
    track[1][0] = {-1, 0, 30, 0};    // parent right of the grid
    track[2][0] = {-1, 0, 3, 24};    // parent below the grid
    track[3][0] = {-1, 0, -1, 4};    // half a parent, outside
    track[4][0] = {-1, 0, 4, 0};     // its own parent
    track[5][0] = {-1, 0, 6, 0};     // two cells naming each other
    track[6][0] = {-1, 0, 5, 0};
    // Cell (11, 5) is inside the grid, but it has id -1 and points on to (10, 5). Chains of
    // parents are not followed.
    track[7][0] = {-1, 0, 11, 5};   // parent that is itself covered
    track[8][0] = {99, 0, -1, -1};  // beyond any palette: kept

    const std::optional<TrackLayout> loaded = ParseTrackFile(SerializeTrackFile(stored));
    ASSERT_TRUE(loaded);
    const auto& cells = loaded->tile_level[1];
    EXPECT_EQ(cells[0][0], (TTileData{5, 0, -1, -1}));
    for (int x = 1; x <= 7; ++x) EXPECT_EQ(cells[x][0], TTileData{}) << "column " << x;
    EXPECT_EQ(cells[8][0].id, 99);
    EXPECT_EQ(cells[11][6], (TTileData{-1, 0, 10, 5})) << "a sound 2x2 tile stays";
    EXPECT_EQ(loaded->tile_level[0][29][23].rotation, 270);
}

TEST(TrackFile, DamagedFilesAreRefused) {
    const auto grid = EmptyGrid();
    const std::vector<std::uint8_t> cutGrid(grid.begin(), grid.end() - 4);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    // The point has two of its three values and the timing line four of its five. The last case
    // appends two raw bytes, half an integer, so a partial tag is refused too.
    const Case cases[] = {
        {"empty file", {}, "cut short inside the grid"},
        {"grid cut short", cutGrid, "cut short inside the grid"},
        {"point cut short", Concat(grid, Bytes({3, 1, 2})), "cut short inside a record"},
        {"timing line cut short", Concat(grid, Bytes({2, 1, 2, 3, 4})), "cut short inside a record"},
        {"integer cut short", Concat(grid, {5, 0}), "cut short inside a record"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the check.
        std::string problem;
        EXPECT_FALSE(ParseTrackFile(c.bytes, &problem)) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
    }
}

TEST(TrackFile, RecordCountIsBounded) {
    std::vector<std::int32_t> points;
    for (std::size_t i = 0; i < kMaxTrackRecords; ++i) points.insert(points.end(), {5, 0, 1, 2});
    auto bytes = Concat(EmptyGrid(), Bytes(points));
    EXPECT_TRUE(ParseTrackFile(bytes));
    // The extra record has a different tag from the others, so the bound is on all records
    // together and not on each list.
    bytes = Concat(bytes, Bytes({4, 1, 1, 1}));
    std::string problem;
    EXPECT_FALSE(ParseTrackFile(bytes, &problem));
    EXPECT_EQ(problem, "too many records");
}

}  // namespace
}  // namespace race
