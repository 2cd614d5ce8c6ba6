// The walls by cell hand the collision test every wall segment it would have
// found by looking at them all, in the same order, on every shipped circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/embedded_files.hpp"
#include "race/track.hpp"
#include "race/track_file.hpp"
#include "race/wall_grid.hpp"

namespace race {
namespace {

// The segments whose bounding boxes meet the rectangle, found one by one.
std::vector<std::size_t> EverySegmentNear(const std::vector<TWayPoint>& points, double left, double top,
                                          double right, double bottom) {
    std::vector<std::size_t> near;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TWayPoint& a = points[i];
        const TWayPoint& b = points[i - 1];
        if (a.id <= 0 || std::max(a.x, b.x) < left || std::min(a.x, b.x) > right ||
            std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom)
            continue;
        near.push_back(i);
    }
    return near;
}

std::vector<std::size_t> GridSegmentsNear(const WallGrid& grid, const std::vector<TWayPoint>& points,
                                          double left, double top, double right, double bottom) {
    std::vector<std::size_t> near;
    grid.ForEachNear(left, top, right, bottom, [&](std::size_t i) {
        const TWayPoint& a = points[i];
        const TWayPoint& b = points[i - 1];
        if (!(a.id <= 0 || std::max(a.x, b.x) < left || std::min(a.x, b.x) > right ||
              std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom))
            near.push_back(i);
        return false;
    });
    return near;
}

void ExpectSameSegments(const std::vector<TWayPoint>& points, const WallGrid& grid, double left, double top,
                        double right, double bottom) {
    EXPECT_EQ(GridSegmentsNear(grid, points, left, top, right, bottom),
              EverySegmentNear(points, left, top, right, bottom))
        << "rectangle " << left << "," << top << " - " << right << "," << bottom;
}

TEST(WallGrid, EveryShippedCircuitGivesTheSegmentsOfAFullSearchInListOrder) {
    platform::RegisterEmbeddedFiles();
    std::mt19937 random(17);
    for (int number = 1; number <= 18; ++number) {
        const std::string name = "incbin::Inc/Track_" + std::to_string(number) + ".trk";
        std::string problem;
        const std::optional<TrackLayout> layout = ReadTrackFile(name, &problem);
        ASSERT_TRUE(layout) << name << ": " << problem;
        const std::vector<TWayPoint>& walls = layout->l_wallpoints;
        ASSERT_GT(walls.size(), 100u) << name;
        WallGrid grid;
        grid.Build(walls);
        std::uniform_real_distribution<double> anywhere(-300, kGridColumns * 256 + 300);
        std::uniform_real_distribution<double> step(-12, 12);
        for (int trial = 0; trial < 4000; ++trial) {
            SCOPED_TRACE(name);
            const double x = anywhere(random), y = anywhere(random);
            // A car's step, and now and then a long jump across many cells.
            const double reach = trial % 50 == 0 ? 40 : 1;
            const double x2 = x + step(random) * reach, y2 = y + step(random) * reach;
            ExpectSameSegments(walls, grid, std::min(x, x2) - 1, std::min(y, y2) - 1, std::max(x, x2) + 1,
                               std::max(y, y2) + 1);
        }
        // On the walls' own corners, where cells meet.
        for (const TWayPoint& p : walls) ExpectSameSegments(walls, grid, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
    }
}

TEST(WallGrid, ANumberThatIsNoneGetsEverySegment) {
    const std::vector<TWayPoint> walls = {
        {0, 0, 0}, {1, 100, 0}, {2, 100, 100}, {0, 500, 500}, {1, 600, 500}};
    WallGrid grid;
    grid.Build(walls);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> all;
    grid.ForEachNear(nan, 0, 10, 10, [&](std::size_t i) {
        all.push_back(i);
        return false;
    });
    EXPECT_EQ(all, (std::vector<std::size_t>{1, 2, 3, 4}));
    ExpectSameSegments(walls, grid, -inf, -inf, inf, inf);
    ExpectSameSegments(walls, grid, -1e300, 99, 1e300, 101);
    WallGrid empty;
    empty.Build({});
    EXPECT_FALSE(empty.ForEachNear(0, 0, 10, 10, [](std::size_t) { return true; }));
}

TEST(WallGrid, TheTrackSortsAReplacedListAgainAndAMovedPointAfterTheCall) {
    TTrack track;
    // Two walls across x = 500, at y = 100 and y = 1000.
    track.l_wallpoints = {{0, 0, 100}, {1, 1000, 100}, {0, 0, 1000}, {1, 1000, 1000}};
    // Whether the grid hands over a wall whose box meets a step at x = 500.
    auto crossing = [&track](double y1, double y2) {
        return !GridSegmentsNear(track.Walls(), track.l_wallpoints, 499, std::min(y1, y2) - 1, 501,
                                 std::max(y1, y2) + 1)
                    .empty();
    };
    EXPECT_TRUE(crossing(90, 110));
    EXPECT_TRUE(crossing(990, 1010));
    EXPECT_FALSE(crossing(490, 510));

    track.l_wallpoints = {{0, 0, 100}, {1, 1000, 100}, {0, 0, 1000}, {1, 1000, 1000}, {2, 0, 1200}};
    EXPECT_TRUE(crossing(1090, 1110)) << "a grown list is sorted again on the next look";

    track.l_wallpoints.pop_back();
    EXPECT_FALSE(crossing(1090, 1110)) << "a shrunk list is sorted again on the next look";

    // Moved in place, as the circuit editor moves a wall: seen after the call.
    track.l_wallpoints[2].y = track.l_wallpoints[3].y = 500;
    track.RebuildWallGrid();
    EXPECT_TRUE(crossing(490, 510));
    EXPECT_FALSE(crossing(990, 1010));
}

}  // namespace
}  // namespace race
