#include "circuit_builder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "circuit_parts.hpp"

namespace circuits {

namespace {

constexpr double kLaneCentre = 170;   // of the pit row, from the row's top edge
constexpr double kLineReach = 185;    // timing lines end beyond the walls
constexpr double kLineOneAhead = 10;  // past the front edge of the foremost grid tile

int Rounded(double v) {
    return static_cast<int>(std::lround(v));
}

// The pit lane's centre over a pit entry (u = x) or exit (u = 512 - x): from
// inside the main road, eased into the pit row. Matches the tile pictures.
double LaneCentre(double u) {
    const double t = std::clamp((u - 40) / 380.0, 0.0, 1.0);
    const double ease = t * t * (3 - 2 * t);
    return 330 + (kLaneCentre - 330) * ease;
}

int GridTileCount(const CircuitDescription& description) {
    return description.testTrack ? 6 : 5;
}

void PlaceTiles(CircuitContext& context) {
    race::TrackLayout& layout = context.layout;
    const int ground = context.tiles.base.at(context.description.ground);
    for (auto& column : layout.tile_level[0]) {
        for (race::TTileData& cell : column) cell = {ground, 0, -1, -1};
    }
    for (const PlacedTile& tile : context.path.Tiles()) {
        const int number = context.tiles.track.at(tile.name);
        for (int c = tile.column; c < tile.column + tile.cells; ++c) {
            for (int r = tile.row; r < tile.row + tile.cells; ++r) {
                layout.tile_level[1][c][r] = {-1, 0, tile.column, tile.row};
            }
        }
        layout.tile_level[1][tile.column][tile.row] = {number, tile.rotation, -1, -1};
    }
}

// The paddock: paved ground behind the garages.
void PavePaddock(CircuitContext& context) {
    const int paddock = context.tiles.base.at("Ground_3_Paddock.png");
    const Piece& pit = context.path.Pieces()[context.pitPiece];
    const Point ahead = HeadingVector(pit.heading);
    const Point left = RightOf(pit.heading) * -1.0;
    for (int k = 1; k < pit.straightCells - 1; ++k) {
        for (int depth = 2; depth <= 3; ++depth) {
            const Point centre = pit.entry + ahead * (k * kCell + kCell / 2.0) + left * (depth * kCell);
            const int c = static_cast<int>(std::floor(centre.x / kCell));
            const int r = static_cast<int>(std::floor(centre.y / kCell));
            if (!race::IsGridCell(c, r)) continue;
            if (context.layout.tile_level[1][c][r].id >= 0 || context.layout.tile_level[1][c][r].parentx >= 0)
                continue;
            context.layout.tile_level[0][c][r].id = paddock;
        }
    }
}

// Waypoints close enough that the computer drivers see a bend coming: a
// bend's waypoints lie closer together the tighter it is.
std::vector<double> RacingPointsOf(const Piece& piece) {
    std::vector<double> points;
    if (piece.kind == PieceKind::PitStraight) {
        for (int k = 0; k < piece.straightCells; ++k) points.push_back(k * kCell + 60.0);
        return points;
    }
    if (piece.kind == PieceKind::Straight) {
        const int count = std::max(1, static_cast<int>(std::ceil(piece.length / 220.0)));
        for (int k = 0; k < count; ++k) points.push_back((k + 0.25) * piece.length / count);
        return points;
    }
    const double step = std::clamp(piece.radius * 0.6, 90.0, 160.0);
    const int count = std::max(1, static_cast<int>(std::lround(piece.length / step)));
    for (int k = 0; k < count; ++k) points.push_back(k * piece.length / count);
    return points;
}

double LineOneDistance(const CircuitContext& context) {
    const Piece& pit = context.path.Pieces()[context.pitPiece];
    return pit.start + (2 + GridTileCount(context.description)) * kCell + kLineOneAhead;
}

// Racing waypoint 1 is the first one past timing line 1.
void AddRacingLine(CircuitContext& context) {
    std::vector<CentreSample> points;
    for (int i = 0; i < static_cast<int>(context.path.Pieces().size()); ++i) {
        for (double s : RacingPointsOf(context.path.Pieces()[i])) points.push_back(context.path.At(i, s));
    }
    const double lineOne = LineOneDistance(context);
    std::size_t first = 0;
    while (first < points.size() && points[first].s < lineOne) ++first;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const CentreSample& point = points[(first + k) % points.size()];
        context.layout.l_waypoints.push_back(
            {static_cast<int>(k) + 1, Rounded(point.p.x), Rounded(point.p.y)});
    }
}

std::vector<const PlacedTile*> TilesNamed(const CircuitContext& context, bool (*match)(const std::string&)) {
    std::vector<const PlacedTile*> found;
    for (const PlacedTile& tile : context.path.Tiles()) {
        if (match(tile.name)) found.push_back(&tile);
    }
    return found;
}

// Pit lane: into the lane off the main road, along the lane's far side past
// the bays, and back onto the road at the exit. One point lies just past
// each bay, so a car leaving its bay heads on down the lane, never back.
void AddPitLane(CircuitContext& context) {
    const Piece& pit = context.path.Pieces()[context.pitPiece];
    std::vector<Point> points;
    points.push_back(context.path.At(context.pitPiece, 40).p - RightOf(pit.heading) * 30.0);
    const PlacedTile* entry =
        TilesNamed(context, [](const std::string& n) { return n == "Pit_Entry.png"; })[0];
    const PlacedTile* exit = TilesNamed(context, [](const std::string& n) { return n == "Pit_Exit.png"; })[0];
    for (double x : {140.0, 240.0, 340.0, 440.0}) points.push_back(TileToWorld(*entry, x, LaneCentre(x)));
    for (const PlacedTile* tile : TilesNamed(context, IsPitRowTile)) {
        for (double x : {40.0, 100.0, 171.0, 231.0}) points.push_back(TileToWorld(*tile, x, kLaneCentre));
    }
    for (double x : {72.0, 172.0, 272.0, 372.0, 470.0}) {
        points.push_back(TileToWorld(*exit, x, LaneCentre(512 - x)));
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        context.layout.l_pitwaypoints.push_back(
            {static_cast<int>(k) + 1, Rounded(points[k].x), Rounded(points[k].y)});
        if (k + 1 == points.size()) break;
        for (int step = 0; step < 8; ++step) {
            context.pitLine.push_back(points[k] + (points[k + 1] - points[k]) * (step / 8.0));
        }
    }
    context.pitLine.push_back(points.back());
}

double LapGap(double a, double b, double lap) {
    const double d = std::fabs(a - b);
    return std::min(d, lap - d);
}

// A line across one stretch of track that comes near no other stretch and
// no pit lane.
bool LineStandsAlone(const CircuitContext& context, Point a, Point b, double s) {
    const double lap = context.path.LapLength();
    for (const CentreSample& sample : context.centre) {
        if (LapGap(sample.s, s, lap) < 420) continue;
        if (DistanceToSegment(sample.p, a, b) < 140) return false;
    }
    for (Point p : context.pitLine) {
        if (DistanceToSegment(p, a, b) < 130) return false;
    }
    return true;
}

void AddTimingLines(CircuitContext& context) {
    const Piece& pit = context.path.Pieces()[context.pitPiece];
    const double lineOne = LineOneDistance(context);
    const CentreSample one = context.path.At(context.pitPiece, lineOne - pit.start);
    const Point right = RightOf(one.heading);
    // Line 1 reaches across the pit row to the garage wall: a car pulling
    // out of the bay nearest the line is still level with the bays, well
    // off the lane's centre, when it passes the line.
    const double pitSideReach = kCell * 1.5 - kLaneCentre + kGarageWallOffset;
    const Point a = one.p + right * kLineReach;
    const Point b = one.p - right * pitSideReach;
    context.layout.l_waylines.push_back({1, Rounded(a.x), Rounded(a.y), Rounded(b.x), Rounded(b.y)});

    const double lap = context.path.LapLength();
    const double spacing = std::max(900.0, lap / 12);
    double last = lineOne;
    const int count = static_cast<int>(context.path.Pieces().size());
    for (int step = 1; step < count; ++step) {
        const int i = (context.pitPiece + step) % count;
        const Piece& piece = context.path.Pieces()[i];
        if (piece.kind != PieceKind::Straight || piece.length < 150) continue;
        const CentreSample mid = context.path.At(i, piece.length / 2);
        const double along = std::fmod(mid.s - lineOne + lap, lap);
        if (along - std::fmod(last - lineOne + lap, lap) < spacing || lap - along < spacing / 2) continue;
        const Point side = RightOf(mid.heading) * kLineReach;
        if (!LineStandsAlone(context, mid.p + side, mid.p - side, mid.s)) continue;
        const Point p = mid.p + side;
        const Point q = mid.p - side;
        const int id = static_cast<int>(context.layout.l_waylines.size()) + 1;
        context.layout.l_waylines.push_back({id, Rounded(p.x), Rounded(p.y), Rounded(q.x), Rounded(q.y)});
        last = mid.s;
    }
    if (context.layout.l_waylines.size() < 4) {
        context.problem =
            "room for only " + std::to_string(context.layout.l_waylines.size()) + " timing lines";
    }
}

}  // namespace

double CircuitContext::DistanceToCentre(Point p) const {
    double best = std::numeric_limits<double>::max();
    for (const CentreSample& sample : centre) best = std::min(best, Distance(p, sample.p));
    return best;
}

double CircuitContext::DistanceToPitLine(Point p) const {
    double best = std::numeric_limits<double>::max();
    for (Point q : pitLine) best = std::min(best, Distance(p, q));
    return best;
}

int CircuitContext::NearestPiece(Point p) const {
    double best = std::numeric_limits<double>::max();
    int piece = 0;
    for (const CentreSample& sample : centre) {
        const double d = Distance(p, sample.p);
        if (d < best) {
            best = d;
            piece = sample.piece;
        }
    }
    return piece;
}

double CircuitContext::OuterWallOffset(const Piece& piece, double t) const {
    if (description.street || piece.turn == 0) return WallOffset();
    // The gravel lens of the corner pictures, 20 pixels beyond the road's
    // kerb, and a margin behind it.
    const double depth =
        piece.gravelDepth * std::pow(std::sin(t * 3.14159265358979323846), piece.gravelPower);
    return std::max(WallOffset(), 100.0 + depth + 24.0);
}

int CircuitContext::ObjectNumber(const std::string& name) const {
    return tiles.objects.at(name);
}

std::optional<race::TrackLayout> BuildCircuit(const CircuitDescription& description, const TileNumbers& tiles,
                                              const PieceShapes& shapes, std::string& problem) {
    CircuitContext context{description, tiles, {}, {}, {}, -1, {}, {}};
    if (!context.path.Lay(shapes, description.column, description.row, description.heading,
                          description.course, description.testTrack, description.street, problem)) {
        return std::nullopt;
    }
    const auto& pieces = context.path.Pieces();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        if (pieces[i].kind == PieceKind::PitStraight) context.pitPiece = i;
    }
    if (context.pitPiece < 0) {
        problem = "no pit straight (P) in the course";
        return std::nullopt;
    }
    context.centre = context.path.Sample(8);
    try {
        PlaceTiles(context);
        PavePaddock(context);
    } catch (const std::out_of_range&) {
        problem = "a tile picture is missing from the tile folders";
        return std::nullopt;
    }
    AddRacingLine(context);
    AddPitLane(context);
    AddTimingLines(context);
    AddWalls(context);
    AddScenery(context);
    if (!context.problem.empty()) {
        problem = context.problem;
        return std::nullopt;
    }
    return context.layout;
}

}  // namespace circuits
