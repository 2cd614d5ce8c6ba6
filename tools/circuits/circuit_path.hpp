#pragma once
// A circuit's course as a chain of track pieces laid cell by cell, like a
// turtle: each piece starts at the middle of a cell edge with a heading
// (0 +x, 90 +y, 180 -x, 270 -y, or a diagonal between them) and ends at the
// middle of another edge.
#include <string>
#include <vector>

#include "piece_shapes.hpp"

namespace circuits {

struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
double Distance(Point a, Point b);
double DistanceToSegment(Point p, Point a, Point b);
bool SegmentsCross(Point a, Point b, Point c, Point d);

constexpr int kCell = 256;

// A piece of the centre line: a straight or an arc (one tile may hold
// several), or the pit straight.
enum class PieceKind { Straight, Corner, PitStraight };

// One tile placed on the track level.
struct PlacedTile {
    std::string name;
    int column = 0;  // origin (top-left) cell
    int row = 0;
    int rotation = 0;
    int cells = 1;  // 1, 2 or 3 cells a side
};

struct Piece {
    PieceKind kind = PieceKind::Straight;
    std::string token;  // as written in the layout
    double heading = 0;
    int turn = 0;  // +1 right, -1 left, 0 straight on
    double radius = 0;
    double length = 0;
    double start = 0;  // distance along the lap where the piece begins
    Point entry;
    int straightCells = 1;  // cells of the pit straight
    // The gravel trap outside a bend: gravelDepth * sin(pi t) ^ gravelPower.
    double gravelDepth = 0;
    double gravelPower = 1;
};

// A course in world pixels, sampled along its centre line.
struct CentreSample {
    Point p;
    double heading = 0;  // degrees
    double s = 0;        // distance along the lap
    int piece = 0;
};

Point HeadingVector(double degrees);
// The unit vector to the driver's right of a heading.
Point RightOf(double degrees);

class CircuitPath {
  public:
    // Lays the pieces from the entry cell; fails with a message when the
    // course does not close on itself or leaves the grid.
    bool Lay(const PieceShapes& shapes, int column, int row, int heading,
             const std::vector<std::string>& tokens, bool testTrack, bool street, std::string& problem);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    const std::vector<PlacedTile>& Tiles() const { return tiles_; }
    double LapLength() const { return lapLength_; }

    // The centre line point and heading at distance s into piece i.
    CentreSample At(int piece, double s) const;
    // Samples every step pixels round the whole lap.
    std::vector<CentreSample> Sample(double step) const;

  private:
    bool PlacePiece(const std::string& token, bool testTrack, bool street, std::string& problem);
    bool PlaceShaped(const std::string& token, bool street, std::string& problem);
    void LayShape(const std::string& token, const PieceShape& shape, const PlacedTile& tile, bool reversed);
    void PlacePitStraight(int column, int row, int heading, bool testTrack);
    void Occupy(const PlacedTile& tile);
    void AddPiece(Piece piece);

    const PieceShapes* shapes_ = nullptr;
    Point pen_;  // where the next piece begins, and its heading
    double penHeading_ = 0;
    std::vector<Piece> pieces_;
    std::vector<PlacedTile> tiles_;
    std::vector<std::vector<int>> used_;  // [column][row] cell taken
    bool overlap_ = false;
    double lapLength_ = 0;
};

// A point given in an unrotated tile of cells x cells, turned with the
// tile and placed at its origin cell.
Point TileToWorld(const PlacedTile& tile, double x, double y);

}  // namespace circuits
