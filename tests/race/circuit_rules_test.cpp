// The built-in circuits, as the cars meet them: the surface under the
// racing line and the pit lane, the grid and pit tiles, timing lines that
// catch every car, pit bays out of reach from the track, and walls that
// leave the way open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/pixmap.hpp"
#include "race/geometry.hpp"
#include "race/tile_set.hpp"
#include "race/track_file.hpp"

namespace race {
namespace {

// What CodeOf makes of a terrain map's colour. kBlank stands for black and also for a cell without
// a tile.
constexpr int kTarmac = 1, kRumble = 2, kGrass = 3, kGravel = 4, kPitLane = 5, kBlank = 0;
// The circuit with a grid and pit layout of its own: six grid tiles and one pit tile, where the
// others have five of each.
constexpr int kTestTrack = 18;

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p onto the line through a and b and holds the foot between the two ends. For p = (5,
// 3), a = (0, 0) and b = (10, 0), t is 50 / 100 = 0.5 and the distance 3. len is the squared
// length; if it is 0, a itself is measured.
double DistToSegment(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0.0;
    return Dist(p, {a.x + dx * t, a.y + dy * t});
}

// Whether the stretch from a to b meets the one from c to d. The result is a bool that callers
// also add up as 0 or 1.
bool Cross(Pt a, Pt b, Pt c, Pt d) {
    return GetIntercept(float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y), float(d.x),
                        float(d.y))
               .intercept == 1;
}

// Gives an index from 0, the earlier one on a tie. An empty list gives 0 as well, so callers that
// index with the result need at least one point.
std::size_t Nearest(const std::vector<Pt>& points, Pt p) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Dist(p, points[i]) < Dist(p, points[best])) best = i;
    }
    return best;
}

// Keeps the order of the list, so index i stays waypoint i + 1 in the messages.
template <typename Point>
std::vector<Pt> Points(const std::vector<Point>& list) {
    std::vector<Pt> points;
    for (const Point& p : list) points.push_back({double(p.x), double(p.y)});
    return points;
}

// Samples from a to b, both ends included, no further apart than step. A length of 20 with step 8
// gives n = 3, so four points about 6.7 apart. If a equals b, n is still 1 and nothing is divided
// by zero.
std::vector<Pt> Along(Pt a, Pt b, double step) {
    const int n = std::max(1, int(std::ceil(Dist(a, b) / step)));
    std::vector<Pt> samples;
    for (int i = 0; i <= n; ++i) samples.push_back({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
    return samples;
}

// Colours must match exactly; whatever is not listed counts as grass.
int CodeOf(std::uint32_t argb) {
    const int r = platform::ArgbRed(argb), g = platform::ArgbGreen(argb), b = platform::ArgbBlue(argb);
    if (r == 0 && g == 0 && b == 0) return kBlank;
    if (r == 128 && g == 128 && b == 128) return kTarmac;
    if (r == 255 && g == 0 && b == 0) return kRumble;
    if (r == 255 && g == 255 && b == 0) return kGravel;
    if (r == 0 && g == 0 && b == 255) return kPitLane;
    return kGrass;
}

// Tile names and terrain maps of the shipped folders, numbered as the game numbers them.
struct Palette {
    std::vector<std::string> names;
    std::vector<platform::PixmapRef> terrain;

    // A tile's id is its index in names, so the folder's order and the name filter decide the
    // numbering. A change to either would make the ids in the track files point at other pictures.
    explicit Palette(const std::string& folder, bool withTerrain) {
        const std::string path = std::string(KORVANTA_SOURCE_DIR) + "/data/Media/Tiles/" + folder;
        for (const std::string& name : platform::ListFolder(path)) {
            if (!IsTilePictureName(name)) continue;
            names.push_back(name);
            // Pushes a null map when terrain is not wanted, which keeps both lists equally long.
            // The terrain picture of Track_10.png is PatTrack_10.png.
            terrain.push_back(withTerrain ? platform::LoadPixmap(path + "Pat" + name) : nullptr);
        }
    }
};

// Read on the first call and then kept for the whole run, so the pictures are not loaded again for
// every circuit and case.
const Palette& TrackPalette() {
    static const Palette palette("Track/", true);
    return palette;
}

// One circuit read from its embedded track file, with its two waypoint lists copied into doubles
// for the geometry helpers. The tests ask it for the surface at a point, for the cells of a named
// tile and for distances along the lap.
class Circuit {
  public:
    // A failed read leaves the lists empty, loaded false and the reason in problem, so loaded has
    // to be checked before anything else is used. The embedded files must be registered first, or
    // the incbin:: name would not be found.
    explicit Circuit(int number) {
        platform::RegisterEmbeddedFiles();
        std::optional<TrackLayout> read =
            ReadTrackFile("incbin::Inc/Track_" + std::to_string(number) + ".trk", &problem);
        if (read) layout = *read;
        loaded = read.has_value();
        racing = Points(layout.l_waypoints);
        pit = Points(layout.l_pitwaypoints);
    }

    // The track level's surface at a world point, as the cars read it.
    int Surface(Pt p) const {
        // A cell is 256 pixels wide: (600, 300) lies in column 2, row 1. Points off the map are
        // read from the nearest edge cell.
        int column = std::clamp(int(p.x / 256), 0, kGridColumns - 1);
        int row = std::clamp(int(p.y / 256), 0, kGridRows - 1);
        const TTileData* cell = &layout.tile_level[1][column][row];
        // A cell covered by a larger tile names the cell that holds it. The point is then measured
        // from that cell's corner and may exceed 256: with parent column 4, x = 1300 gives 1300 -
        // 1024 = 276.
        if (cell->parentx > -1) {
            column = cell->parentx;
            row = cell->parenty;
            cell = &layout.tile_level[1][column][row];
        }
        if (cell->id < 0) return kBlank;
        const platform::Pixmap& map = *TrackPalette().terrain.at(cell->id);
        double lx = p.x - column * 256, ly = p.y - row * 256;
        // Turns the point back into the unrotated picture, a quarter turn for each threshold the
        // rotation exceeds: none at 0, one at 90, three at 270. On a 256 wide map a quarter turn
        // takes (10, 20) to (20, 246). Width serves both axes, so a turned picture has to be
        // square.
        for (int threshold : {0, 90, 180}) {
            if (cell->rotation % 360 <= threshold) break;
            const double turned = map.Width() - int(lx);
            lx = ly;
            ly = turned;
        }
        // A local x of 0 turns into a y equal to the width, one past the last pixel, so the result
        // is clamped.
        const int px = std::clamp(int(lx), 0, map.Width() - 1), py = std::clamp(int(ly), 0, map.Height() - 1);
        return CodeOf(map.ReadPixel(px, py));
    }

    // Cells of the track level holding the tile of that name, with its rotation.
    std::vector<std::pair<Pt, int>> CellsOf(const std::string& name) const {
        // The points found are column and row, not pixels; OnTile makes world points of them. A
        // tile id outside the palette makes at() throw.
        std::vector<std::pair<Pt, int>> found;
        for (int c = 0; c < kGridColumns; ++c) {
            for (int r = 0; r < kGridRows; ++r) {
                const TTileData& cell = layout.tile_level[1][c][r];
                if (cell.id >= 0 && TrackPalette().names.at(cell.id) == name)
                    found.push_back({{double(c), double(r)}, cell.rotation});
            }
        }
        return found;
    }

    // A point of an unrotated tile, in the world.
    static Pt OnTile(Pt cell, int rotation, double x, double y) {
        // Turns x and y in place, here the function's own copies. The cell's corner is added
        // afterwards: cell (3, 2) begins at (768, 512).
        RotateTilePoint(x, y, rotation, 256);
        return {cell.x * 256 + x, cell.y * 256 + y};
    }

    // Path distance of each racing waypoint from waypoint 1.
    std::vector<double> RacingDistances() const {
        // Entry i is the way from waypoint 1 to waypoint i + 1, starting with 0. The stretch that
        // closes the loop is not in it.
        std::vector<double> at(1, 0.0);
        for (std::size_t i = 1; i < racing.size(); ++i)
            at.push_back(at.back() + Dist(racing[i - 1], racing[i]));
        return at;
    }
    // Adds the closing stretch from the last waypoint back to the first. The racing line must not
    // be empty.
    double LapLength() const { return RacingDistances().back() + Dist(racing.back(), racing.front()); }

    // An index from 0, one less than the waypoint's number.
    std::size_t NearestRacing(Pt p) const { return Nearest(racing, p); }
    std::size_t NearestPit(Pt p) const { return Nearest(pit, p); }

    // Each racing segment i joins point i to the next, the last closing the loop.
    Pt RacingEnd(std::size_t i) const { return racing[(i + 1) % racing.size()]; }

    bool loaded = false;
    std::string problem;
    TrackLayout layout;
    std::vector<Pt> racing;
    std::vector<Pt> pit;
};

// In grid order with the foremost tile first, which the nose-to-tail check relies on. Five tiles
// of four places make 20; the test track has a sixth tile.
std::vector<std::string> GridTiles(int number) {
    std::vector<std::string> names;
    for (int n = 10; n <= (number == kTestTrack ? 15 : 14); ++n)
        names.push_back("Track_" + std::to_string(n) + ".png");
    return names;
}

// Five tiles with four bays each give 20 bays; the test track's single tile gives 4.
std::vector<std::string> PitTiles(int number) {
    std::vector<std::string> names;
    for (int n = 18; n <= (number == kTestTrack ? 18 : 22); ++n)
        names.push_back("Track_" + std::to_string(n) + ".png");
    return names;
}

// Every bay of the circuit: two teams a pit tile, two drivers a team.
std::vector<Pt> Bays(const Circuit& circuit, int number) {
    std::vector<Pt> bays;
    for (const std::string& name : PitTiles(number)) {
        for (const auto& [cell, rotation] : circuit.CellsOf(name)) {
            // The bays' x positions on the unrotated tile, all at y = 61. OnTile turns them with
            // the tile, so the bays follow a lane of any direction.
            for (double x : {32.0, 92.0, 163.0, 223.0})
                bays.push_back(Circuit::OnTile(cell, rotation, x, 61));
        }
    }
    return bays;
}

// Reads the circuit anew for every case. The least sizes asserted here are what lets the cases use
// the first and last waypoints and index the lists freely; a failed assertion in SetUp keeps the
// case's body from running.
class BuiltInCircuit : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        circuit_ = std::make_unique<Circuit>(GetParam());
        ASSERT_TRUE(circuit_->loaded) << circuit_->problem;
        ASSERT_GE(circuit_->racing.size(), 20u);
        ASSERT_GE(circuit_->pit.size(), 5u);
    }
    const Circuit& circuit() const { return *circuit_; }

  private:
    std::unique_ptr<Circuit> circuit_;
};

TEST_P(BuiltInCircuit, GridAndPitTilesStandOnceInLineWithTheDrivingDirection) {
    const Circuit& c = circuit();
    for (int n = 10; n <= 23; ++n) {
        const std::string name = "Track_" + std::to_string(n) + ".png";
        const auto grid = GridTiles(GetParam()), pits = PitTiles(GetParam());
        // The counts add up to 1 for a tile that belongs to this circuit and 0 otherwise. An
        // unwanted grid or pit tile must not stand anywhere.
        const bool wanted =
            std::count(grid.begin(), grid.end(), name) + std::count(pits.begin(), pits.end(), name);
        EXPECT_EQ(c.CellsOf(name).size(), wanted ? 1u : 0u) << name;
    }
    // Nose to tail, place 1 foremost: each grid tile stands right behind the one before.
    const auto front = c.CellsOf("Track_10.png").at(0);
    // The driving direction as a step of one cell, from the front tile's rotation: 0 gives (1, 0),
    // to the right, and 90 gives (0, 1), down the screen. Rounding removes the tiny remainders of
    // cos and sin, so the comparisons below can be exact.
    const Pt ahead = {std::round(std::cos(front.second * M_PI / 180)),
                      std::round(std::sin(front.second * M_PI / 180))};
    const std::vector<std::string> grid = GridTiles(GetParam());
    for (std::size_t k = 1; k < grid.size(); ++k) {
        const auto tile = c.CellsOf(grid[k]).at(0);
        EXPECT_EQ(tile.second, front.second) << grid[k];
        // Tile k lies k cells behind the front one: with the front at column 12 and direction (1,
        // 0), tile 2 is at column 10.
        EXPECT_EQ(tile.first.x, front.first.x - ahead.x * double(k)) << grid[k];
        EXPECT_EQ(tile.first.y, front.first.y - ahead.y * double(k)) << grid[k];
    }
    // Pit tiles side by side along one lane, all turned along it.
    const std::vector<std::string> pits = PitTiles(GetParam());
    const auto first = c.CellsOf(pits[0]).at(0);
    const Pt along = {std::round(std::cos(first.second * M_PI / 180)),
                      std::round(std::sin(first.second * M_PI / 180))};
    for (std::size_t k = 1; k < pits.size(); ++k) {
        const auto tile = c.CellsOf(pits[k]).at(0);
        EXPECT_EQ(tile.second, first.second) << pits[k];
        // The offset from the first pit tile, projected onto the lane. The absolute value lets the
        // tiles run either with or against the driving direction.
        EXPECT_EQ(
            std::fabs((tile.first.x - first.first.x) * along.x + (tile.first.y - first.first.y) * along.y),
            double(k))
            << pits[k];
    }
    // Every grid slot on tarmac.
    for (const std::string& name : grid) {
        const auto tile = c.CellsOf(name).at(0);
        // The four places on an unrotated grid tile, from the front one at x = 236 to the rear one
        // at x = 29.
        for (Pt slot : {Pt{236, 98}, Pt{167, 157}, Pt{98, 98}, Pt{29, 157}}) {
            EXPECT_EQ(c.Surface(Circuit::OnTile(tile.first, tile.second, slot.x, slot.y)), kTarmac) << name;
        }
    }
}

TEST_P(BuiltInCircuit, EveryTileAndObjectIsInThePaletteAndTheTrackKeepsOffTheEdge) {
    const Circuit& c = circuit();
    // Just the number of names matters for these two folders, so no terrain maps are loaded.
    const Palette base("Base/", false), objects("Objects/", false);
    for (int c0 = 0; c0 < kGridColumns; ++c0) {
        for (int r = 0; r < kGridRows; ++r) {
            const TTileData& ground = c.layout.tile_level[0][c0][r];
            EXPECT_TRUE(ground.id >= 0 && ground.id < int(base.names.size()));
            const TTileData& cell = c.layout.tile_level[1][c0][r];
            // A cell is in use if it has a tile or is covered by a larger tile from another cell.
            // Both kinds must stay off the outermost ring of cells.
            const bool used = cell.id >= 0 || cell.parentx >= 0;
            EXPECT_LT(cell.id, int(TrackPalette().names.size()));
            const bool edge = c0 == 0 || r == 0 || c0 == kGridColumns - 1 || r == kGridRows - 1;
            EXPECT_FALSE(used && edge) << c0 << "," << r;
        }
    }
    EXPECT_GE(c.layout.l_objects.size(), 300u);
    for (const TTileData& object : c.layout.l_objects) {
        EXPECT_TRUE(object.id >= 0 && object.id < int(objects.names.size()));
        EXPECT_EQ(object.rotation % 15, 0);
    }
}

TEST_P(BuiltInCircuit, RacingLineRunsOnTarmacWithItsStretchesApart) {
    const Circuit& c = circuit();
    const std::size_t n = c.racing.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double gap = Dist(c.racing[i], c.RacingEnd(i));
        EXPECT_TRUE(gap >= 60 && gap <= 300) << "waypoint " << i + 1 << " gap " << gap;
        // A sample every 8 pixels. The assertion ends the case at the first point off the tarmac
        // instead of reporting a long run of them.
        for (Pt p : Along(c.racing[i], c.RacingEnd(i), 8)) {
            ASSERT_EQ(c.Surface(p), kTarmac) << "after waypoint " << i + 1 << " at " << p.x << "," << p.y;
        }
    }
    // Far apart along the lap means far apart on the map, so the nearest
    // waypoint is always one of the car's own stretch.
    const std::vector<double> at = c.RacingDistances();
    const double lap = c.LapLength();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // The shorter way round the lap: on a lap of 20000, points at 500 and 19000 are 1500
            // apart, not 18500.
            const double along = std::min(at[j] - at[i], lap - (at[j] - at[i]));
            // Closer neighbours are left out, since waypoints near each other along the lap are
            // also near on the map.
            if (along > 700) {
                EXPECT_GE(Dist(c.racing[i], c.racing[j]), 300) << i + 1 << " and " << j + 1;
            }
        }
    }
}

TEST_P(BuiltInCircuit, TimingLinesSpanTheTrackInDrivingOrder) {
    const Circuit& c = circuit();
    const auto& lines = c.layout.l_waylines;
    ASSERT_GE(lines.size(), 4u);
    const std::vector<double> at = c.RacingDistances();
    // Places the pit lane's ends on the lap by their nearest racing waypoints. The lane spans the
    // start, so the entry has the larger distance and the exit the smaller one.
    const double pitEntry = at[c.NearestRacing(c.pit.front())];
    const double pitExit = at[c.NearestRacing(c.pit.back())];
    double previous = -1;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE("timing line " + std::to_string(k + 1));
        EXPECT_EQ(lines[k].id, int(k) + 1);
        const Pt a{double(lines[k].x1), double(lines[k].y1)}, b{double(lines[k].x2), double(lines[k].y2)};
        // Both ends must lie off the drivable surface, so that a car cannot pass beside the line.
        for (Pt end : {a, b}) {
            const int surface = c.Surface(end);
            EXPECT_TRUE(surface != kTarmac && surface != kRumble && surface != kPitLane);
        }
        std::vector<std::size_t> crossings;
        for (std::size_t i = 0; i < c.racing.size(); ++i) {
            if (Cross(a, b, c.racing[i], c.RacingEnd(i))) crossings.push_back(i);
        }
        ASSERT_EQ(crossings.size(), 1u);
        // Position along the lap, counted from line 1 (which lies just before waypoint 1).
        const std::size_t i = crossings[0];
        const double position =
            (i + 1 == c.racing.size()) ? 0 : at[i] + Dist(c.racing[i], c.RacingEnd(i)) / 2;
        EXPECT_GT(position, previous);
        previous = position;
        if (k == 0) {
            EXPECT_EQ(i + 1, c.racing.size()) << "line 1 is just before waypoint 1";
        }
        // Nothing drivable on the line except this one stretch (and the pit lane).
        const Pt hit = {(c.racing[i].x + c.RacingEnd(i).x) / 2, (c.racing[i].y + c.RacingEnd(i).y) / 2};
        // Tarmac or rumble more than 260 pixels from the crossing would belong to another part of
        // the course, where cars would set off the line out of turn.
        for (Pt p : Along(a, b, 4)) {
            const int surface = c.Surface(p);
            if (surface == kTarmac || surface == kRumble) {
                EXPECT_LT(Dist(p, hit), 260) << p.x << "," << p.y;
            }
        }
        bool crossesPit = false;
        for (std::size_t j = 0; j + 1 < c.pit.size(); ++j)
            crossesPit = crossesPit || Cross(a, b, c.pit[j], c.pit[j + 1]);
        // The pit lane runs beside the end and the beginning of the lap, hence "or": with the
        // entry at 19000 and the exit at 800, positions 19500 and 400 lie beside it and 5000 does
        // not. A line has to cross the lane exactly when it lies there.
        const bool inPitStretch = k == 0 || (position >= pitEntry || position <= pitExit);
        EXPECT_EQ(crossesPit, inPitStretch);
    }
    EXPECT_LT(DistToSegment(c.racing[0], {double(lines[0].x1), double(lines[0].y1)},
                            {double(lines[0].x2), double(lines[0].y2)}),
              100)
        << "racing waypoint 1 just after line 1";
}

// A car pulls out of its bay straight along the lane before it turns for the
// exit. Whichever way it takes from there, it must cross line 1 exactly once
// on its way back to the track, or its lap is lost.
TEST_P(BuiltInCircuit, EveryCarLeavingABayCrossesLineOneOnce) {
    const Circuit& c = circuit();
    const auto& one = c.layout.l_waylines.at(0);
    const Pt a{double(one.x1), double(one.y1)}, b{double(one.x2), double(one.y2)};
    const auto crossings = [&a, &b](const std::vector<Pt>& path) {
        int count = 0;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) count += Cross(a, b, path[i], path[i + 1]);
        return count;
    };
    constexpr double kCarRadius = 16;  // as collisions see a car at rest
    for (Pt bay : Bays(c, GetParam())) {
        SCOPED_TRACE("bay at " + std::to_string(int(bay.x)) + "," + std::to_string(int(bay.y)));
        const std::size_t nearest = c.NearestPit(bay);
        // The lane's direction is taken from the waypoint before the nearest one, so the nearest
        // must not be the first.
        ASSERT_GT(nearest, 0u);
        const Pt prev = c.pit[nearest - 1], next = c.pit[nearest];
        const double length = Dist(prev, next);
        const Pt along = {(next.x - prev.x) / length, (next.y - prev.y) / length};
        // The lane's direction turned by a quarter, used to shift the path sideways.
        const Pt across = {-along.y, along.x};
        // How far along the lane the last pit waypoint lies from the bay. Driving straight on for
        // this length brings the car level with it.
        const double reach = (c.pit.back().x - bay.x) * along.x + (c.pit.back().y - bay.y) * along.y;
        // The car's middle and both of its flanks have to cross the line once.
        for (double side : {-kCarRadius, 0.0, kCarRadius}) {
            const Pt from = {bay.x + across.x * side, bay.y + across.y * side};
            const Pt to = {from.x + along.x * reach, from.y + along.y * reach};
            EXPECT_EQ(crossings({from, to}), 1) << "straight on, " << side << " px across the lane";
        }
        // Tries a turn from the bay towards the nearest pit waypoint and towards every later one,
        // then follows the lane to its end.
        for (std::size_t m = nearest; m < c.pit.size(); ++m) {
            std::vector<Pt> path{bay};
            path.insert(path.end(), c.pit.begin() + long(m), c.pit.end());
            EXPECT_EQ(crossings(path), 1) << "across to pit waypoint " << m + 1 << " and on";
        }
    }
}

TEST_P(BuiltInCircuit, PitLaneLeadsFromTheRacingLinePastEveryBayAndBack) {
    const Circuit& c = circuit();
    for (std::size_t i = 0; i + 1 < c.pit.size(); ++i) {
        EXPECT_LE(Dist(c.pit[i], c.pit[i + 1]), 125) << "pit waypoint " << i + 1;
        for (Pt p : Along(c.pit[i], c.pit[i + 1], 8)) {
            const int surface = c.Surface(p);
            EXPECT_TRUE(surface == kPitLane || surface == kTarmac) << "after pit waypoint " << i + 1;
        }
    }
    double entry = 1e9;
    for (std::size_t i = 0; i < c.racing.size(); ++i)
        entry = std::min(entry, DistToSegment(c.pit.front(), c.racing[i], c.RacingEnd(i)));
    EXPECT_LE(entry, 50);
    // Entry before line 1, exit after it; the rejoin's nearest racing waypoint lies just ahead.
    const std::size_t n = c.racing.size();
    // The entry must lie near one of the last eight waypoints of the lap. SetUp asserts at least
    // 20 waypoints, so the unsigned n - 8 cannot wrap.
    EXPECT_GE(c.NearestRacing(c.pit.front()), n - 8);
    const std::size_t rejoin = c.NearestRacing(c.pit.back());
    EXPECT_LE(rejoin, 8u);
    // Adding n before taking the remainder makes the waypoint before index 0 the last one, without
    // an unsigned underflow.
    const Pt before = c.racing[(rejoin + n - 1) % n], next = c.racing[rejoin];
    // The product is positive when the nearest racing waypoint lies ahead of the rejoin point,
    // seen in driving direction. Otherwise a car coming out would have to turn back for it.
    EXPECT_GT(
        (next.x - c.pit.back().x) * (next.x - before.x) + (next.y - c.pit.back().y) * (next.y - before.y), 0);

    for (Pt bay : Bays(c, GetParam())) {
        SCOPED_TRACE("bay at " + std::to_string(int(bay.x)) + "," + std::to_string(int(bay.y)));
        const std::size_t nearest = c.NearestPit(bay);
        const double d = Dist(bay, c.pit[nearest]);
        EXPECT_TRUE(d >= 80 && d <= 150) << d;
        ASSERT_GT(nearest, 0u);
        const Pt lane = {c.pit[nearest].x - c.pit[nearest - 1].x, c.pit[nearest].y - c.pit[nearest - 1].y};
        // How far ahead of the bay, measured along the lane, its nearest pit waypoint lies. It may
        // be up to 40 pixels ahead, with 1 pixel behind allowed for rounding.
        const double past = ((c.pit[nearest].x - bay.x) * lane.x + (c.pit[nearest].y - bay.y) * lane.y) /
                            std::hypot(lane.x, lane.y);
        EXPECT_TRUE(past >= -1 && past <= 40) << past;
        // The car is drawn into its bay from 200 pixels: the track must stay beyond that.
        for (double dy = -240; dy <= 240; dy += 8) {
            for (double dx = -240; dx <= 240; dx += 8) {
                // Leaves out the corners of the square, so a disc of radius 240 is tested: the 200
                // pixels and 40 to spare.
                if (std::hypot(dx, dy) > 240) continue;
                const int surface = c.Surface({bay.x + dx, bay.y + dy});
                ASSERT_TRUE(surface != kTarmac && surface != kRumble)
                    << "track at offset " << dx << "," << dy;
            }
        }
    }
}

TEST_P(BuiltInCircuit, WallsLeaveTheRacingLineAndPitLaneOpen) {
    const Circuit& c = circuit();
    const auto& walls = c.layout.l_wallpoints;
    ASSERT_FALSE(walls.empty());
    EXPECT_EQ(walls.front().id, 0);
    for (std::size_t k = 1; k < walls.size(); ++k) {
        // An id of 0 begins a new wall, so there is no wall between this point and the one before.
        // Within a wall the ids rise by one.
        if (walls[k].id == 0) continue;
        EXPECT_EQ(walls[k].id, walls[k - 1].id + 1);
        const Pt a{double(walls[k - 1].x), double(walls[k - 1].y)}, b{double(walls[k].x), double(walls[k].y)};
        for (std::size_t i = 0; i < c.racing.size(); ++i) {
            EXPECT_FALSE(Cross(a, b, c.racing[i], c.RacingEnd(i)))
                << "wall point " << k << ", racing " << i + 1;
        }
        for (std::size_t i = 0; i + 1 < c.pit.size(); ++i) {
            EXPECT_FALSE(Cross(a, b, c.pit[i], c.pit[i + 1])) << "wall point " << k << ", pit " << i + 1;
        }
    }
    // Nothing stands between the grid and the first waypoint.
    for (Pt slot : {Pt{236, 98}, Pt{167, 157}, Pt{98, 98}, Pt{29, 157}}) {
        for (const std::string& name : GridTiles(GetParam())) {
            const auto tile = c.CellsOf(name).at(0);
            const Pt place = Circuit::OnTile(tile.first, tile.second, slot.x, slot.y);
            for (std::size_t k = 1; k < walls.size(); ++k) {
                if (walls[k].id == 0) continue;
                // A straight line from each grid place to racing waypoint 1 must not meet a wall.
                EXPECT_FALSE(Cross(place, c.racing[0], {double(walls[k - 1].x), double(walls[k - 1].y)},
                                   {double(walls[k].x), double(walls[k].y)}))
                    << name;
            }
        }
    }
}

// The kind of corner a track tile is, by its picture's name; "" for the rest.
std::string CornerKind(const std::string& name) {
    for (const char* kind : {"Corner_Tight", "Corner_Wide", "Way_Bend45_Tight", "Way_Bend45_Wide",
                             "Way_Sweeper", "Way_Hairpin", "Way_Chicane"}) {
        // The kind must be followed by a dot or an underscore, so Corner_Tight_2.png counts as
        // Corner_Tight, but a longer word that merely begins the same way does not.
        if (name.starts_with(std::string(kind) + ".") || name.starts_with(std::string(kind) + "_"))
            return kind;
    }
    return "";
}

// Twice the area the racing line encloses, positive when it runs clockwise
// on the screen (y grows downwards).
double ClockwiseArea(const Circuit& c) {
    // Sums the cross products of neighbouring waypoints. The square (0, 0), (10, 0), (10, 10), (0,
    // 10) gives 0 + 100 + 100 + 0 = 200, twice its area; in the opposite order it gives -200.
    double area = 0;
    for (std::size_t i = 0; i < c.racing.size(); ++i)
        area += c.racing[i].x * c.RacingEnd(i).y - c.RacingEnd(i).x * c.racing[i].y;
    return area;
}

// A suite of its own, so that the case below can be given fewer circuits than the cases of
// BuiltInCircuit, while SetUp and circuit() are shared.
class CareerCircuit : public BuiltInCircuit {};

// A career circuit spreads over the map and is no box of right angles: its
// racing line runs mostly off the map's axes, it has corners of several
// kinds, and its lap lies between 2.5 and 5 km at 8 pixels a metre.
TEST_P(CareerCircuit, RunsOffTheAxesOverMostOfTheMap) {
    const Circuit& c = circuit();
    double alongAxes = 0;
    for (std::size_t i = 0; i < c.racing.size(); ++i) {
        const Pt a = c.racing[i], b = c.RacingEnd(i);
        // Folds the direction into 0..90 degrees; adding 360 first keeps the remainder from being
        // negative. A heading of -95 becomes 265, then 85, which is 5 away from an axis and counts
        // as along it.
        const double degrees = std::fmod(std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI + 360, 90.0);
        if (std::min(degrees, 90 - degrees) <= 10) alongAxes += Dist(a, b);
    }
    EXPECT_LE(alongAxes / c.LapLength(), 0.6);
    EXPECT_GE(c.LapLength(), 2.5 * 8000);
    EXPECT_LE(c.LapLength(), 5.0 * 8000);

    std::set<std::pair<int, int>> track;
    std::set<std::string> kinds;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const TTileData& cell = c.layout.tile_level[1][x][y];
            if (cell.id >= 0 || cell.parentx >= 0) track.insert({x, y});
            if (cell.id >= 0 && !CornerKind(TrackPalette().names.at(cell.id)).empty())
                kinds.insert(CornerKind(TrackPalette().names.at(cell.id)));
        }
    }
    EXPECT_GE(kinds.size(), 3u);
    // Starts inside out, so that the first cell of the track sets all four bounds.
    int left = kGridColumns, right = 0, top = kGridRows, bottom = 0;
    for (const auto& [x, y] : track) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
    }
    EXPECT_GE(right - left + 1, 20);
    EXPECT_GE(bottom - top + 1, 16);
    // Inside that box no more than a third of the cells lie beyond the
    // track's next cell: the course reaches into the whole box, it does not
    // run round its edge.
    int far = 0;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            bool near = false;
            // The block of nine includes the cell itself, so cells of the track count as near.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) near = near || track.contains({x + dx, y + dy});
            far += !near;
        }
    }
    // Multiplied out to stay in whole numbers: a box of 20 by 16 cells has 320, so at most 106 may
    // be far.
    EXPECT_LE(3 * far, (right - left + 1) * (bottom - top + 1));
}

// Range leaves out its end, so this runs circuits 1 to 17 without the test track.
INSTANTIATE_TEST_SUITE_P(Shipped, CareerCircuit, ::testing::Range(1, 18),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // Track_5 keeps to.
                             return "Track_" + std::to_string(info.param);
                         });

// Two of the career circuits are raced anticlockwise.
TEST(CareerCircuits, TwoRunAnticlockwise) {
    // A count over several circuits needs them together in one test, so they are loaded here
    // without the fixture.
    int anticlockwise = 0;
    for (int number = 1; number <= 17; ++number) {
        const Circuit c(number);
        ASSERT_TRUE(c.loaded) << number << ": " << c.problem;
        // A negative area means the racing line runs anticlockwise; the comparison adds 1 for such
        // a circuit.
        anticlockwise += ClockwiseArea(c) < 0;
    }
    EXPECT_EQ(anticlockwise, 2);
}

// Circuits 1 to 18, this time with the test track.
INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInCircuit, ::testing::Range(1, 19),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Track_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace race
