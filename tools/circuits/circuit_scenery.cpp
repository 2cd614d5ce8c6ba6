// Scenery: barriers along the walls, the pit buildings behind the garages,
// grandstands, boards and marshal posts beside the track, and trees,
// bushes or city blocks over the free ground.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "circuit_parts.hpp"

namespace circuits {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A circle of ground that is already taken. The overlap test then needs no rotation, only centres
// and radii.
struct Footprint {
    Point centre;
    double radius;
};

// Collects the objects of one circuit and remembers the ground they take. Place records without
// testing, so callers ask Free, and Clear or ClearBox, beforehand wherever a spot may be refused.
// The context is held by reference and must outlive this object.
class Scenery {
  public:
    explicit Scenery(CircuitContext& context) : context_(context), random_(context.description.seed) {}

    void Place(const std::string& name, Point p, double degrees, double radius = 0) {
        // Rotations are stored in steps of 15 degrees from 0 to 345. For example, -100 rounds to
        // -105 and wraps to 255; adding 360 before the second remainder is what lifts negative
        // angles.
        int rotation = static_cast<int>(std::lround(degrees / 15.0)) * 15;
        rotation = ((rotation % 360) + 360) % 360;
        context_.layout.l_objects.push_back({context_.ObjectNumber(name), rotation,
                                             static_cast<int>(std::lround(p.x)),
                                             static_cast<int>(std::lround(p.y))});
        // A radius of 0 leaves the ground unclaimed, so the object never blocks a later one.
        // Barriers rely on this.
        if (radius > 0) taken_.push_back({p, radius});
    }

    bool Free(Point p, double radius) const {
        for (const Footprint& f : taken_) {
            if (Distance(p, f.centre) < radius + f.radius) return false;
        }
        return true;
    }

    // A point far enough from the track and the pit lane, inside the map.
    bool Clear(Point p, double fromCentre, double fromPit) const {
        if (p.x < 40 || p.y < 40 || p.x > race::kGridColumns * kCell - 40 ||
            p.y > race::kGridRows * kCell - 40)
            return false;
        return context_.DistanceToCentre(p) >= fromCentre && context_.DistanceToPitLine(p) >= fromPit;
    }

    // A rectangle (w x h, turned by degrees) that stays clear everywhere.
    bool ClearBox(Point centre, double w, double h, double degrees, double fromCentre, double fromPit) const {
        const Point along = HeadingVector(degrees);
        const Point across = RightOf(degrees);
        // Nine samples are tested: the corners, the middles of the edges and the centre. One
        // sample too close to the track, the pit lane or the map's edge refuses the whole box.
        for (double u : {-0.5, 0.0, 0.5}) {
            for (double v : {-0.5, 0.0, 0.5}) {
                if (!Clear(centre + along * (u * w) + across * (v * h), fromCentre, fromPit)) return false;
            }
        }
        return true;
    }

    // The top 24 of the generator's 32 bits give a value from 0 up to but not including 1, so
    // floor(Uniform() * 4) yields 0 to 3 and never 4.
    double Uniform() { return (random_() >> 8) / double(1u << 24); }

    CircuitContext& context_;

  private:
    std::mt19937 random_;
    std::vector<Footprint> taken_;
};

void BarriersAlongWalls(Scenery& scenery) {
    const CircuitContext& context = scenery.context_;
    const auto& walls = context.layout.l_wallpoints;
    for (std::size_t k = 1; k < walls.size(); ++k) {
        // Id 0 opens a new run of wall. The gap between the previous run's last point and this one
        // is an opening and must stay without barriers.
        if (walls[k].id == 0) continue;
        const Point a{double(walls[k - 1].x), double(walls[k - 1].y)};
        const Point b{double(walls[k].x), double(walls[k].y)};
        const Point along = b - a;
        const double length = std::hypot(along.x, along.y);
        const double degrees = std::atan2(along.y, along.x) * 180.0 / kPi;
        // About one barrier per 60 pixels, each in the middle of an equal share: a 180-pixel
        // segment gets three, at 30, 90 and 150. The minimum of one keeps short segments covered.
        const int count = std::max(1, static_cast<int>(std::lround(length / 60.0)));
        for (int i = 0; i < count; ++i) {
            const Point p = a + along * ((i + 0.5) / count);
            const Piece& piece = context.path.Pieces()[context.NearestPiece(p)];
            std::string name = context.description.street ? "Barrier_Concrete.png" : "Barrier_Armco.png";
            // Tyres replace either kind of barrier wherever the nearest piece is a corner, on
            // street circuits too.
            if (piece.turn != 0) name = "Barrier_Tyres.png";
            scenery.Place(name, p, degrees);
        }
    }
}

void PitBuildings(Scenery& scenery) {
    const CircuitContext& context = scenery.context_;
    const PlacedTile* last = nullptr;
    for (const PlacedTile& tile : context.path.Tiles()) {
        if (!IsPitRowTile(tile.name)) continue;
        // These are placed without any test, which works because they come first; their footprints
        // then keep later scenery off them.
        scenery.Place("Pit_Building.png", TileToWorld(tile, 128, -62), tile.rotation, 130);
        last = &tile;
    }
    if (last == nullptr) return;
    // The tower and the flag are positioned from the last pit row tile in path order, and each is
    // left out if its spot is too near the course or the pit lane.
    const Point tower = TileToWorld(*last, 200, -230);
    if (scenery.Clear(tower, 260, 200)) scenery.Place("Tower_Control.png", tower, 0, 60);
    const Point flag = TileToWorld(*last, 300, -40);
    if (scenery.Clear(flag, 200, 120)) scenery.Place("Flag_Chequered.png", flag, last->rotation, 20);
}

// Grandstands face the track from outside the walls: along the main
// straight opposite the pits and round the outside of the wide corners.
void Grandstands(Scenery& scenery) {
    const CircuitContext& context = scenery.context_;
    const double wall = context.WallOffset();
    const auto& pieces = context.path.Pieces();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        std::vector<std::pair<double, int>> spots;  // distance into the piece, side
        if (piece.kind == PieceKind::PitStraight) {
            // One stand per cell on the right-hand side, leaving out the first and last cell: a
            // straight of 8 cells gets stands in cells 1 to 6.
            for (int k = 1; k < piece.straightCells - 1; ++k) spots.push_back({k * kCell + kCell / 2.0, 1});
        } else if (piece.kind == PieceKind::Corner && piece.radius >= 300) {
            spots.push_back({piece.length / 2, -piece.turn});
        } else if (piece.kind == PieceKind::Straight && i % 5 == 2) {
            // Every fifth piece, if it is a plain straight, gets a small stand. Odd and even
            // indices swap sides: piece 2 has it on the left, piece 7 on the right.
            spots.push_back({kCell / 2.0, (i % 2) * 2 - 1});
        }
        for (const auto& [s, side] : spots) {
            const CentreSample at = context.path.At(i, s);
            const bool big = piece.kind != PieceKind::Straight;
            const double depth = big ? 112 : 96;
            const double width = big ? 256 : 128;
            // The outer wall's distance can change along a corner, so it is asked for at the
            // spot's own fraction of the piece. On a piece with turn 0 the sides 1 and -1 never
            // match, and the plain offset applies.
            const double behind =
                side == -piece.turn ? context.OuterWallOffset(piece, s / piece.length) : wall;
            // The near edge stands 22 pixels behind the wall; a big stand, 112 deep, therefore has
            // its centre 78 pixels behind it.
            const Point centre = at.p + RightOf(at.heading) * (side * (behind + 22 + depth / 2));
            // This comes to the track's heading on the left and heading + 180 on the right. The
            // stand's width lies along the track either way, as ClearBox needs.
            const double facing = at.heading + 90.0 * side + 90.0;
            if (!scenery.Free(centre, width / 2) ||
                !scenery.ClearBox(centre, width, depth, facing, wall + 12, 150))
                continue;
            scenery.Place(big ? "Grandstand.png" : "Grandstand_Small.png", centre, facing, width / 2);
        }
    }
}

void TrackSideDetails(Scenery& scenery) {
    const CircuitContext& context = scenery.context_;
    const double wall = context.WallOffset();
    const char* boards[] = {"Board_Kestrivo.png", "Board_Oldravin.png", "Board_Prelluna.png",
                            "Board_Veskaro.png", "Board_Zantori.png"};
    const auto& pieces = context.path.Pieces();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        if (piece.turn != 0) {
            // A marshal post where each corner ends, on its outside.
            const CentreSample at = context.path.At(i, piece.length * 0.92);
            const Point post =
                at.p + RightOf(at.heading) * (-piece.turn * (context.OuterWallOffset(piece, 0.92) + 28));
            if (scenery.Free(post, 16) && scenery.Clear(post, wall + 12, 130))
                scenery.Place("Marshal_Post.png", post, at.heading, 16);
            continue;
        }
        if (piece.kind != PieceKind::Straight || i % 2 != 0) continue;
        const CentreSample at = context.path.At(i, kCell / 2.0);
        // Only even pieces get this far, so i / 2 makes the boards change sides: 0 right, 2 left,
        // 4 right. The even indices still run through all five pictures, in the order 0, 2, 4, 1,
        // 3.
        const int side = (i / 2) % 2 == 0 ? 1 : -1;
        const Point spot = at.p + RightOf(at.heading) * (side * (wall + 16));
        // Stands are already down and win over boards. On straight 2 both want the left of the
        // first cell, with centres 54 pixels apart where 64 + 64 are needed, so the board is
        // dropped if the stand was placed.
        if (scenery.Free(spot, 64) && scenery.ClearBox(spot, 128, 18, at.heading, wall + 6, 130))
            scenery.Place(boards[i % 5], spot, at.heading + (side > 0 ? 180 : 0), 64);
    }
}

// Value noise for clumps of trees: woods here, open fields there.
double Clumps(Point p, unsigned seed) {
    // Gives each lattice point a repeatable value from 0 to 1. The arithmetic is unsigned on
    // purpose, since it depends on wrapping round.
    auto hash = [seed](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                          static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
    };
    const double gx = p.x / 700.0;
    const double gy = p.y / 700.0;
    const int x0 = static_cast<int>(std::floor(gx));
    const int y0 = static_cast<int>(std::floor(gy));
    double tx = gx - x0;
    double ty = gy - y0;
    // Smoothing the fractions flattens the slope at lattice points, which lie 700 pixels apart, so
    // no creases show along the lattice lines. A fraction of 0.25 becomes 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double top = hash(x0, y0) * (1 - tx) + hash(x0 + 1, y0) * tx;
    const double bottom = hash(x0, y0 + 1) * (1 - tx) + hash(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

// Beyond this from the track nobody sees scenery at the race view's widest zoom.
constexpr double kSceneryReach = 1500;

void CityBlocks(Scenery& scenery) {
    const double wall = scenery.context_.WallOffset();
    for (double y = 150; y < race::kGridRows * kCell; y += 230) {
        for (double x = 150; x < race::kGridColumns * kCell; x += 230) {
            const bool tower = scenery.Uniform() < 0.35;
            const double size = tower ? 128 : 192;
            const Point p{x + (scenery.Uniform() - 0.5) * 30, y + (scenery.Uniform() - 0.5) * 30};
            const double turn = std::floor(scenery.Uniform() * 4) * 90;
            // A tower needs 76.8 pixels and a block 115.2. Neighbours stay over 200 apart despite
            // the jitter, so a tower always fits beside a block (192), but two blocks need 230.4
            // and fit only where the jitter spreads them.
            if (!scenery.Free(p, size * 0.6) ||
                !scenery.ClearBox(p, size + 20, size + 20, turn, wall + 30, 260) ||
                scenery.context_.DistanceToCentre(p) > kSceneryReach)
                continue;
            scenery.Place(tower ? "Building_Tower.png" : "Building_Block.png", p, turn, size * 0.6);
        }
    }
}

bool OnPaddock(const Scenery& scenery, Point p) {
    const int c = static_cast<int>(p.x / kCell);
    const int r = static_cast<int>(p.y / kCell);
    // Points off the grid count as paddock, so nothing is planted there and the tile lookup below
    // stays within its array.
    if (!race::IsGridCell(c, r)) return true;
    const CircuitContext& context = scenery.context_;
    return context.layout.tile_level[0][c][r].id == context.tiles.base.at("Ground_3_Paddock.png");
}

void Greenery(Scenery& scenery) {
    const CircuitDescription& description = scenery.context_.description;
    const double wall = scenery.context_.WallOffset();
    for (double y = 60; y < race::kGridRows * kCell; y += 96) {
        for (double x = 60; x < race::kGridColumns * kCell; x += 96) {
            const Point p{x + (scenery.Uniform() - 0.5) * 80, y + (scenery.Uniform() - 0.5) * 80};
            const double roll = scenery.Uniform();
            const double clump = Clumps(p, description.seed);
            // Woods thin out through this factor: clump 0.5 gives 0.5, and anything below about
            // 0.31 falls to the floor of 0.05, which leaves a few lone trees in the fields.
            const double density = description.treeDensity * std::max(0.05, 2.4 * clump - 0.7);
            if (roll > density) continue;
            const bool bush = scenery.Uniform() < 0.3;
            const double radius = bush ? 20 : 42;
            // Rejected spots skip the later draws, so a change to what was placed earlier also
            // shifts the random sequence for the spots that follow.
            if (!scenery.Free(p, radius) || !scenery.Clear(p, wall + 26 + radius, 300) ||
                OnPaddock(scenery, p))
                continue;
            if (scenery.context_.DistanceToCentre(p) > kSceneryReach) continue;
            std::string name =
                description.trees[static_cast<std::size_t>(scenery.Uniform() * description.trees.size()) %
                                  description.trees.size()];
            if (bush) name = scenery.Uniform() < 0.25 ? "Bush_Flowers.png" : "Bush.png";
            // Only 80 percent of the tested radius is claimed, letting crowns overlap a little: a
            // second tree fits from 42 + 33.6 = 75.6 pixels away.
            scenery.Place(name, p, std::floor(scenery.Uniform() * 24) * 15, radius * 0.8);
        }
    }
}

void HospitalityTents(Scenery& scenery) {
    const CircuitContext& context = scenery.context_;
    const Piece& pit = context.path.Pieces()[context.pitPiece];
    const Point ahead = HeadingVector(pit.heading);
    const Point left = RightOf(pit.heading) * -1.0;
    // Tents take every other cell, again without the first and last: 8 cells give tents at 1, 3
    // and 5.
    for (int k = 1; k < pit.straightCells - 1; k += 2) {
        const Point p = pit.entry + ahead * (k * kCell + kCell / 2.0) + left * 660.0;
        if (scenery.Free(p, 56) && scenery.Clear(p, context.WallOffset() + 80, 300))
            scenery.Place("Tent.png", p, 0, 56);
    }
}

}  // namespace

// The order sets priority, because the first object to claim ground keeps it and greenery fills
// what remains. The wall points and ground tiles must already be in the layout, as barriers and
// OnPaddock read them.
void AddScenery(CircuitContext& context) {
    Scenery scenery(context);
    PitBuildings(scenery);
    Grandstands(scenery);
    HospitalityTents(scenery);
    TrackSideDetails(scenery);
    BarriersAlongWalls(scenery);
    if (context.description.street) CityBlocks(scenery);
    Greenery(scenery);
}

}  // namespace circuits
