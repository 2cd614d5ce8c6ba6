/*
 * Lays a course as a chain of tiles and centre-line pieces, then answers where a given distance
 * along it lies. Lay puts a pen in the middle of a cell edge, and each token's piece starts at the
 * pen and moves it on. Tiles go through Occupy, which marks their cells, while the centre line
 * goes through AddPiece, which keeps the running lap length. Clashes are only noted on the way;
 * Lay judges them after checking that the pen is back at its start. At and Sample read the
 * finished pieces, so they are of use only after Lay.
 */
#include "circuit_path.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "race/geometry.hpp"
#include "race/track_layout.hpp"

namespace circuits {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Both lengths must equal the cells PlacePitStraight fills: 2 for the entry, 5 or 6 grid tiles and
// 2 for the exit, so 9 or 10. Otherwise the pen would stop short of the tiles or run past them.
constexpr int kPitStraightCells = 9;
constexpr int kTestPitStraightCells = 10;

struct Step {
    int dx = 0;
    int dy = 0;
};

// The double modulo brings negative headings into range: -90 becomes 270 and gives {0, -1}.
// Diagonals would land in the default too, so callers must pass multiples of 90.
Step CellStep(int heading) {
    switch (((heading % 360) + 360) % 360) {
        case 0:
            return {1, 0};
        case 90:
            return {0, 1};
        case 180:
            return {-1, 0};
        default:
            return {0, -1};
    }
}

int Normalised(int heading) {
    return ((heading % 360) + 360) % 360;
}

// Origin and rotation of a 2x2 block entered at (column, row): the cells
// ahead and to the side sideHeading points to.
PlacedTile Block(const std::string& name, int column, int row, int heading, int sideHeading, int rotation) {
    // The origin is the smallest column and row of the four cells, whichever way the block is
    // driven. Entered at (5, 5) with heading 0 and its side at -90, it covers columns 5 to 6 and
    // rows 4 to 5, so its origin is (5, 4).
    const Step f = CellStep(heading);
    const Step n = CellStep(sideHeading);
    const int columns[] = {column, column + f.dx, column + n.dx, column + f.dx + n.dx};
    const int rows[] = {row, row + f.dy, row + n.dy, row + f.dy + n.dy};
    return {name, *std::min_element(columns, columns + 4), *std::min_element(rows, rows + 4),
            Normalised(rotation), 2};
}

}  // namespace

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double DistanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // A segment of zero length keeps t at 0, which gives the distance to a and avoids dividing by
    // zero. The clamp below makes points beyond either end measure to that end.
    double t = lengthSquared > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, a + ab * t);
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
    const race::TInterceptPoint hit = race::GetIntercept(
        static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y),
        static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(d.x), static_cast<float>(d.y));
    return hit.intercept == 1;
}

Point HeadingVector(double degrees) {
    return {std::cos(degrees * kPi / 180.0), std::sin(degrees * kPi / 180.0)};
}

// With y growing downwards on the map, a quarter turn to the right adds 90 degrees: heading 0
// gives (0, 1).
Point RightOf(double degrees) {
    return HeadingVector(degrees + 90.0);
}

// The point turns within the tile's own square, whose side depends on its cell count, before the
// origin is added. Swapping the two steps would turn it about the wrong place.
Point TileToWorld(const PlacedTile& tile, double x, double y) {
    race::RotateTilePoint(x, y, tile.rotation, kCell * tile.cells);
    return {x + tile.column * kCell, y + tile.row * kCell};
}

void CircuitPath::Occupy(const PlacedTile& tile) {
    for (int c = tile.column; c < tile.column + tile.cells; ++c) {
        for (int r = tile.row; r < tile.row + tile.cells; ++r) {
            // Drivable parts keep one cell clear of the map's edge.
            if (c < 1 || r < 1 || c >= race::kGridColumns - 1 || r >= race::kGridRows - 1) {
                // The flag lets the remaining tokens be laid, so Lay can report a course that does
                // not close before it reports overlaps. Skipping the cell also keeps the index
                // below inside used_.
                overlap_ = true;
                continue;
            }
            if (used_[c][r] != 0) overlap_ = true;
            used_[c][r] = 1;
        }
    }
    tiles_.push_back(tile);
}

// Lays two rows side by side: the grid tiles on the driving line and the pit row one cell to its
// left. The entry and exit blocks span both rows.
void CircuitPath::PlacePitStraight(int column, int row, int heading, bool testTrack) {
    const Step f = CellStep(heading);
    const int left = heading - 90;
    const Step l = CellStep(left);
    const int gridTiles = testTrack ? 6 : 5;
    Occupy(Block("Pit_Entry.png", column, row, heading, left, heading));
    for (int i = 0; i < gridTiles; ++i) {
        const int c = column + f.dx * (2 + i);
        const int r = row + f.dy * (2 + i);
        // The foremost grid tile holds places 1 to 4.
        const int gridNumber = 10 + gridTiles - 1 - i;
        // Numbers fall in driving direction, 14 to 10 normally and 15 to 10 on a test track. They
        // stay below 18, where the pit row's numbers begin and which IsPitRowTile tests for.
        Occupy({"Track_" + std::to_string(gridNumber) + ".png", c, r, Normalised(heading), 1});
        std::string pit = "Track_" + std::to_string(18 + gridTiles - 1 - i) + ".png";
        // A test track has one numbered pit tile, beside the foremost grid tile, and plain lane
        // for the rest.
        if (testTrack) pit = i == gridTiles - 1 ? "Track_18.png" : "Pit_Lane.png";
        Occupy({pit, c + l.dx, r + l.dy, Normalised(heading), 1});
    }
    const int exitColumn = column + f.dx * (2 + gridTiles);
    const int exitRow = row + f.dy * (2 + gridTiles);
    Occupy(Block("Pit_Exit.png", exitColumn, exitRow, heading, left, heading));
}

namespace {

// The picture to draw and the key of its geometry are kept apart because several pictures share
// one shape: K and G look different but are measured as Straight.png.
struct Choice {
    std::string tile;
    std::string shape;
};

// What a layout token lays: the pictures that may serve, the turn the
// piece must make and, for a chicane, the way its first bend turns.
struct TokenPieces {
    std::vector<Choice> choices;
    double turn = 0;
    // Zero means the first bend is not checked.
    int firstTurn = 0;
};

std::vector<Choice> Bend45(const std::string& radius) {
    const std::string right = "Way_Bend45_" + radius + ".png", left = "Way_Bend45_" + radius + "_Left.png";
    return {{right, right}, {left, left}};
}

// Tokens are case-sensitive: R is a 90-degree corner, r a 45-degree bend. P is absent because
// PlacePiece handles it before coming here.
std::optional<TokenPieces> PiecesOf(const std::string& token) {
    static const std::map<std::string, TokenPieces> table = {
        {"S", {{{"Straight.png", "Straight.png"}}, 0, 0}},
        {"K", {{{"Straight_Kerbs.png", "Straight.png"}}, 0, 0}},
        {"G", {{{"Straight_Runoff.png", "Straight.png"}}, 0, 0}},
        {"D", {{{"Way_Diagonal.png", "Way_Diagonal.png"}}, 0, 0}},
        {"R", {{{"Corner_Tight.png", "Corner_Tight.png"}}, 90, 0}},
        {"L", {{{"Corner_Tight.png", "Corner_Tight.png"}}, -90, 0}},
        {"RR", {{{"Corner_Wide.png", "Corner_Wide.png"}}, 90, 0}},
        {"LL", {{{"Corner_Wide.png", "Corner_Wide.png"}}, -90, 0}},
        {"RRR", {{{"Way_Sweeper.png", "Way_Sweeper.png"}}, 90, 0}},
        {"LLL", {{{"Way_Sweeper.png", "Way_Sweeper.png"}}, -90, 0}},
        {"HR", {{{"Way_Hairpin.png", "Way_Hairpin.png"}}, 180, 0}},
        {"HL", {{{"Way_Hairpin.png", "Way_Hairpin.png"}}, -180, 0}},
        {"CR", {{{"Way_Chicane.png", "Way_Chicane.png"}}, 0, 1}},
        {"CL", {{{"Way_Chicane.png", "Way_Chicane.png"}}, 0, -1}},
        // 45-degree bends: the right-hand picture turns onto a diagonal, its
        // mirror picture off one; driven the other way each serves the other turn.
        {"r", {Bend45("Tight"), 45, 0}},
        {"l", {Bend45("Tight"), -45, 0}},
        {"rr", {Bend45("Wide"), 45, 0}},
        {"ll", {Bend45("Wide"), -45, 0}},
    };
    const auto found = table.find(token);
    if (found != table.end()) return found->second;
    return std::nullopt;
}

// Puts the suffix before the four characters of ".png", so Corner_Tight.png becomes
// Corner_Tight_Street.png. Other names, such as the straights, pass unchanged.
std::string StreetLook(const std::string& tile) {
    if (!tile.starts_with("Corner_") && !tile.starts_with("Way_")) return tile;
    return tile.substr(0, tile.size() - 4) + "_Street.png";
}

// fmod keeps the sign of its first argument, so one pass would leave -90 as it is; adding 360 and
// repeating gives 270.
double HeadingNormalised(double heading) {
    return std::fmod(std::fmod(heading, 360.0) + 360.0, 360.0);
}

bool SameHeading(double a, double b) {
    const double d = HeadingNormalised(a - b);
    // Differences just under 360 count as equal too, since a tiny negative error wraps round to
    // there.
    return d < 0.01 || d > 359.99;
}

// The piece's segments in driving order from where it is entered: driven
// backwards, the last segment comes first and every arc turns the other way.
std::vector<ShapeSegment> DrivenSegments(const PieceShape& shape, bool reversed) {
    std::vector<ShapeSegment> segments = shape.segments;
    if (!reversed) return segments;
    std::reverse(segments.begin(), segments.end());
    for (ShapeSegment& segment : segments) segment.degrees = -segment.degrees;
    return segments;
}

// Walks segments from a pose; returns the end pose.
CentreSample Walk(const std::vector<ShapeSegment>& segments, Point p, double heading) {
    for (const ShapeSegment& segment : segments) {
        const Point f = HeadingVector(heading);
        if (!segment.arc) {
            p = p + f * segment.length;
            continue;
        }
        const double turn = segment.degrees > 0 ? 1 : -1;
        const Point n = RightOf(heading) * turn;
        const double phi = std::fabs(segment.degrees) * kPi / 180;
        // An arc moves radius * (1 - cos) towards its inner side and radius * sin ahead. From (0,
        // 128) with heading 0, a right turn of 90 degrees and radius 128 ends at (128, 256) with
        // heading 90.
        p = p + n * (segment.radius * (1 - std::cos(phi))) + f * (segment.radius * std::sin(phi));
        heading += segment.degrees;
    }
    CentreSample end;
    end.p = p;
    // The heading is not wrapped and may leave 0 to 360; callers normalise it where that matters.
    end.heading = heading;
    return end;
}

int FirstTurn(const std::vector<ShapeSegment>& segments) {
    for (const ShapeSegment& segment : segments) {
        if (segment.arc) return segment.degrees > 0 ? 1 : -1;
    }
    return 0;
}

}  // namespace

// The start is the sum of all lengths added before, so pieces must arrive in driving order.
void CircuitPath::AddPiece(Piece piece) {
    piece.start = lapLength_;
    lapLength_ += piece.length;
    pieces_.push_back(piece);
}

void CircuitPath::LayShape(const std::string& token, const PieceShape& shape, const PlacedTile& tile,
                           bool reversed) {
    const Point entry{shape.entryX, shape.entryY};
    const CentreSample exit = Walk(shape.segments, entry, shape.heading);
    // Driven backwards, the piece begins at the shape's exit and faces the opposite way. The walk
    // stays in the unrotated tile's coordinates; each piece's entry is converted to world pixels
    // on its own.
    Point p = reversed ? exit.p : entry;
    double heading = reversed ? exit.heading + 180 : shape.heading;
    for (const ShapeSegment& segment : DrivenSegments(shape, reversed)) {
        Piece piece;
        piece.token = token;
        piece.entry = TileToWorld(tile, p.x, p.y);
        piece.heading = HeadingNormalised(heading + tile.rotation);
        if (segment.arc) {
            piece.kind = PieceKind::Corner;
            piece.turn = segment.degrees > 0 ? 1 : -1;
            piece.radius = segment.radius;
            piece.length = segment.radius * std::fabs(segment.degrees) * kPi / 180;
            piece.gravelDepth = shape.gravelDepth;
            piece.gravelPower = shape.gravelPower;
        } else {
            piece.length = segment.length;
        }
        AddPiece(piece);
        const CentreSample next = Walk({segment}, p, heading);
        p = next.p;
        heading = next.heading;
    }
    const Point end = TileToWorld(tile, p.x, p.y);
    // Rounding to whole pixels, and below to multiples of 45 degrees, stops small arc errors from
    // adding up over the lap and spoiling the fit of later tiles.
    pen_ = {std::round(end.x), std::round(end.y)};
    penHeading_ = HeadingNormalised(std::round((heading + tile.rotation) / 45.0) * 45.0);
}

// Tries every picture, quarter turn and driving direction for the one whose
// start lies where the course has got to, heading on, and that turns as asked.
bool CircuitPath::PlaceShaped(const std::string& token, bool street, std::string& problem) {
    const std::optional<TokenPieces> pieces = PiecesOf(token);
    if (!pieces) {
        problem = "unknown piece '" + token + "'";
        return false;
    }
    for (const Choice& choice : pieces->choices) {
        const auto shape = shapes_->find(choice.shape);
        // A choice without a known shape is passed over; if no other choice fits, the token ends
        // in the "does not fit" message.
        if (shape == shapes_->end()) continue;
        const int size = kCell * shape->second.cells;
        for (const bool reversed : {false, true}) {
            const double turn = reversed ? -shape->second.TotalTurn() : shape->second.TotalTurn();
            if (std::fabs(turn - pieces->turn) > 0.01) continue;
            // A chicane's bends cancel to a total of 0, so the turn alone cannot tell CR from CL;
            // the direction of the first arc does.
            if (FirstTurn(DrivenSegments(shape->second, reversed)) != pieces->firstTurn &&
                pieces->firstTurn != 0)
                continue;
            const Point entry{shape->second.entryX, shape->second.entryY};
            const CentreSample exit = Walk(shape->second.segments, entry, shape->second.heading);
            const Point start = reversed ? exit.p : entry;
            const double heading = reversed ? exit.heading + 180 : shape->second.heading;
            for (const int rotation : {0, 90, 180, 270}) {
                if (!SameHeading(heading + rotation, penHeading_)) continue;
                double x = start.x, y = start.y;
                race::RotateTilePoint(x, y, rotation, size);
                // Solves for the tile origin that puts the turned start point on the pen. With the
                // pen at (512, 640) and the start at (0, 128) this gives column 2, row 2. A
                // fraction means the tile would lie off the grid, so that rotation is rejected.
                const double column = (pen_.x - x) / kCell, row = (pen_.y - y) / kCell;
                if (std::fabs(column - std::round(column)) > 0.01 || std::fabs(row - std::round(row)) > 0.01)
                    continue;
                const std::string tile = street ? StreetLook(choice.tile) : choice.tile;
                const PlacedTile placed{tile, int(std::lround(column)), int(std::lround(row)), rotation,
                                        shape->second.cells};
                // Nothing is changed until a candidate passes every test, and the first to pass
                // wins. Occupied cells play no part in the choice; they only set the overlap flag.
                Occupy(placed);
                LayShape(token, shape->second, placed, reversed);
                return true;
            }
        }
    }
    problem = "piece '" + token + "' does not fit at " + std::to_string(int(pen_.x)) + "," +
              std::to_string(int(pen_.y)) + " heading " + std::to_string(int(penHeading_));
    return false;
}

bool CircuitPath::PlacePiece(const std::string& token, bool testTrack, bool street, std::string& problem) {
    if (token != "P") return PlaceShaped(token, street, problem);
    const int heading = int(std::lround(penHeading_));
    // The pen's heading may be a diagonal such as 45, for which CellStep has no cell direction.
    if (heading % 90 != 0) {
        problem = "the pit straight must run along the map's axes";
        return false;
    }
    const Step f = CellStep(heading);
    // The pen lies on the edge between two cells, so half a cell ahead picks the one being
    // entered. With heading 180 at x = 512 this gives column 1; without the half step it would
    // give column 2, the cell behind.
    const int column = int(std::floor((pen_.x + f.dx * kCell / 2.0) / kCell));
    const int row = int(std::floor((pen_.y + f.dy * kCell / 2.0) / kCell));
    Piece piece;
    piece.token = token;
    piece.kind = PieceKind::PitStraight;
    piece.entry = pen_;
    piece.heading = heading;
    piece.straightCells = testTrack ? kTestPitStraightCells : kPitStraightCells;
    piece.length = kCell * piece.straightCells;
    PlacePitStraight(column, row, heading, testTrack);
    AddPiece(piece);
    pen_ = pen_ + HeadingVector(heading) * piece.length;
    // The cosine or sine of a right angle may come out as a tiny non-zero value, which rounding
    // removes.
    pen_ = {std::round(pen_.x), std::round(pen_.y)};
    return true;
}

bool CircuitPath::Lay(const PieceShapes& shapes, int column, int row, int heading,
                      const std::vector<std::string>& tokens, bool testTrack, bool street,
                      std::string& problem) {
    shapes_ = &shapes;
    used_.assign(race::kGridColumns, std::vector<int>(race::kGridRows, 0));
    const Step f = CellStep(heading);
    // Steps back half a cell from the entry cell's centre to the edge it is entered by: cell (2,
    // 3) with heading 0 puts the pen at (512, 896).
    pen_ = Point{column * kCell + kCell / 2.0, row * kCell + kCell / 2.0} -
           Point{f.dx * kCell / 2.0, f.dy * kCell / 2.0};
    penHeading_ = Normalised(heading);
    const Point start = pen_;
    for (const std::string& token : tokens) {
        if (!PlacePiece(token, testTrack, street, problem)) return false;
    }
    // A closed lap needs both position and heading to match, or the last piece would meet the
    // first at an angle.
    if (Distance(pen_, start) > 0.5 || !SameHeading(penHeading_, heading)) {
        problem = "the course ends at " + std::to_string(int(pen_.x)) + "," + std::to_string(int(pen_.y)) +
                  " (cell " + std::to_string(int(pen_.x) / kCell) + "," +
                  std::to_string(int(pen_.y) / kCell) + "), heading " + std::to_string(int(penHeading_)) +
                  " instead of where it began";
        return false;
    }
    if (overlap_) {
        problem = "pieces overlap or come within a cell of the map's edge";
        return false;
    }
    return true;
}

// Here s counts from the start of the piece, while sample.s counts along the lap. The index is not
// checked, so it must name an existing piece.
CentreSample CircuitPath::At(int index, double s) const {
    const Piece& piece = pieces_[index];
    CentreSample sample;
    sample.piece = index;
    sample.s = piece.start + s;
    const Point f = HeadingVector(piece.heading);
    // The pit straight has turn 0 as well and is measured here like any other straight.
    if (piece.turn == 0) {
        sample.p = piece.entry + f * s;
        sample.heading = piece.heading;
        return sample;
    }
    const Point n = RightOf(piece.heading) * piece.turn;
    const Point centre = piece.entry + n * piece.radius;
    // Arc length over radius is the angle in radians: with radius 256, an s of about 402 is a
    // quarter turn. The heading derived from it is not wrapped to 0 to 360.
    const double phi = s / piece.radius;
    sample.p = centre - n * (piece.radius * std::cos(phi)) + f * (piece.radius * std::sin(phi));
    sample.heading = piece.heading + piece.turn * phi * 180.0 / kPi;
    return sample;
}

std::vector<CentreSample> CircuitPath::Sample(double step) const {
    std::vector<CentreSample> samples;
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        // Rounding up keeps the spacing at or below step, which must be positive: a length of 256
        // with step 100 gives 3 samples, about 85 apart. A piece's end is left out because the
        // next piece starts there, so joints are not sampled twice.
        const int count = std::max(1, static_cast<int>(std::ceil(pieces_[i].length / step)));
        for (int k = 0; k < count; ++k) samples.push_back(At(i, pieces_[i].length * k / count));
    }
    return samples;
}

}  // namespace circuits
