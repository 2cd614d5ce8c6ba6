#pragma once
// What the builder's stages share while one circuit is made.
#include <string>
#include <vector>

#include "circuit_builder.hpp"
#include "circuit_path.hpp"

namespace circuits {

// The wall behind the garages, from the pit lane's centre: beyond where the
// bays' cars stand.
constexpr double kGarageWallOffset = 178;

struct CircuitContext {
    const CircuitDescription& description;
    const TileNumbers& tiles;
    CircuitPath path;
    std::vector<CentreSample> centre;  // the racing line's course, densely
    std::vector<Point> pitLine;        // the pit lane's points in order, densely
    int pitPiece = -1;
    race::TrackLayout layout;
    std::string problem;

    double WallOffset() const { return description.street ? 118.0 : 150.0; }
    // Round the outside of a corner the wall stands behind the gravel trap:
    // its distance from the centre line at fraction t of the piece.
    double OuterWallOffset(const Piece& piece, double t) const;
    // Distance to the nearest centre-line sample.
    double DistanceToCentre(Point p) const;
    double DistanceToPitLine(Point p) const;
    // The piece whose centre line passes nearest to p.
    int NearestPiece(Point p) const;
    int ObjectNumber(const std::string& name) const;
};

// The tiles of the pit row beside the main straight: pit tiles and plain lane.
inline bool IsPitRowTile(const std::string& name) {
    return name == "Pit_Lane.png" || (name.starts_with("Track_") && std::stoi(name.substr(6)) >= 18);
}

void AddWalls(CircuitContext& context);
void AddScenery(CircuitContext& context);

}  // namespace circuits
