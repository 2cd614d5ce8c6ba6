#include "circuit_path.hpp"

#include <algorithm>
#include <cmath>

#include "race/geometry.hpp"
#include "race/track_layout.hpp"

namespace circuits {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPitStraightCells = 9;
constexpr int kTestPitStraightCells = 10;

struct Step {
    int dx = 0;
    int dy = 0;
};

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

Point RightOf(double degrees) {
    return HeadingVector(degrees + 90.0);
}

Point TileToWorld(const PlacedTile& tile, double x, double y) {
    race::RotateTilePoint(x, y, tile.rotation, kCell * tile.cells);
    return {x + tile.column * kCell, y + tile.row * kCell};
}

void CircuitPath::Occupy(const PlacedTile& tile) {
    for (int c = tile.column; c < tile.column + tile.cells; ++c) {
        for (int r = tile.row; r < tile.row + tile.cells; ++r) {
            // Drivable parts keep one cell clear of the map's edge.
            if (c < 1 || r < 1 || c >= race::kGridColumns - 1 || r >= race::kGridRows - 1) {
                overlap_ = true;
                continue;
            }
            if (used_[c][r] != 0) overlap_ = true;
            used_[c][r] = 1;
        }
    }
    tiles_.push_back(tile);
}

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
        Occupy({"Track_" + std::to_string(gridNumber) + ".png", c, r, Normalised(heading), 1});
        std::string pit = "Track_" + std::to_string(18 + gridTiles - 1 - i) + ".png";
        if (testTrack) pit = i == gridTiles - 1 ? "Track_18.png" : "Pit_Lane.png";
        Occupy({pit, c + l.dx, r + l.dy, Normalised(heading), 1});
    }
    const int exitColumn = column + f.dx * (2 + gridTiles);
    const int exitRow = row + f.dy * (2 + gridTiles);
    Occupy(Block("Pit_Exit.png", exitColumn, exitRow, heading, left, heading));
}

bool CircuitPath::PlacePiece(const std::string& token, int& column, int& row, int& heading, bool testTrack,
                             bool street, std::string& problem) {
    Piece piece;
    piece.token = token;
    piece.column = column;
    piece.row = row;
    piece.heading = heading;
    const Step f = CellStep(heading);
    piece.entry = Point{column * kCell + kCell / 2.0, row * kCell + kCell / 2.0} -
                  Point{f.dx * kCell / 2.0, f.dy * kCell / 2.0};
    const std::string corner = street ? "_Street.png" : ".png";
    if (token == "S" || token == "K" || token == "G") {
        piece.kind = PieceKind::Straight;
        piece.length = kCell;
        const char* names[] = {"Straight.png", "Straight_Kerbs.png", "Straight_Runoff.png"};
        const int index = token == "S" ? 0 : token == "K" ? 1 : 2;
        Occupy({names[index], column, row, Normalised(heading), 1});
        column += f.dx;
        row += f.dy;
    } else if (token == "P") {
        piece.kind = PieceKind::PitStraight;
        piece.straightCells = testTrack ? kTestPitStraightCells : kPitStraightCells;
        piece.length = kCell * piece.straightCells;
        PlacePitStraight(column, row, heading, testTrack);
        column += f.dx * piece.straightCells;
        row += f.dy * piece.straightCells;
    } else if (token == "R" || token == "L" || token == "RR" || token == "LL") {
        const bool wide = token.size() == 2;
        piece.kind = wide ? PieceKind::Wide : PieceKind::Tight;
        piece.turn = token[0] == 'R' ? 1 : -1;
        piece.radius = wide ? kCell * 1.5 : kCell * 0.5;
        piece.length = piece.radius * kPi / 2;
        const int side = heading + 90 * piece.turn;
        const Step n = CellStep(side);
        // The corner pictures turn right from their left edge; a left turn is
        // the same corner driven the other way round.
        const int rotation = piece.turn > 0 ? heading : heading + 90;
        if (wide) {
            Occupy(Block("Corner_Wide" + corner, column, row, heading, side, rotation));
            column += f.dx + 2 * n.dx;
            row += f.dy + 2 * n.dy;
        } else {
            Occupy({"Corner_Tight" + corner, column, row, Normalised(rotation), 1});
            column += n.dx;
            row += n.dy;
        }
        heading = Normalised(side);
    } else {
        problem = "unknown piece '" + token + "'";
        return false;
    }
    piece.start = lapLength_;
    lapLength_ += piece.length;
    pieces_.push_back(piece);
    return true;
}

bool CircuitPath::Lay(int column, int row, int heading, const std::vector<std::string>& tokens,
                      bool testTrack, bool street, std::string& problem) {
    used_.assign(race::kGridColumns, std::vector<int>(race::kGridRows, 0));
    const int startColumn = column;
    const int startRow = row;
    const int startHeading = heading;
    for (const std::string& token : tokens) {
        if (!PlacePiece(token, column, row, heading, testTrack, street, problem)) return false;
    }
    if (column != startColumn || row != startRow || heading != startHeading) {
        problem = "the course ends at column " + std::to_string(column) + ", row " + std::to_string(row) +
                  ", heading " + std::to_string(heading) + " instead of where it began";
        return false;
    }
    if (overlap_) {
        problem = "pieces overlap or come within a cell of the map's edge";
        return false;
    }
    return true;
}

CentreSample CircuitPath::At(int index, double s) const {
    const Piece& piece = pieces_[index];
    CentreSample sample;
    sample.piece = index;
    sample.s = piece.start + s;
    const Point f = HeadingVector(piece.heading);
    if (piece.turn == 0) {
        sample.p = piece.entry + f * s;
        sample.heading = piece.heading;
        return sample;
    }
    const Point n = RightOf(piece.heading) * piece.turn;
    const Point centre = piece.entry + n * piece.radius;
    const double phi = s / piece.radius;
    sample.p = centre - n * (piece.radius * std::cos(phi)) + f * (piece.radius * std::sin(phi));
    sample.heading = piece.heading + piece.turn * phi * 180.0 / kPi;
    return sample;
}

std::vector<CentreSample> CircuitPath::Sample(double step) const {
    std::vector<CentreSample> samples;
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        const int count = std::max(1, static_cast<int>(std::ceil(pieces_[i].length / step)));
        for (int k = 0; k < count; ++k) samples.push_back(At(i, pieces_[i].length * k / count));
    }
    return samples;
}

}  // namespace circuits
