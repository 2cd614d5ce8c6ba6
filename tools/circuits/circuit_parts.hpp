#pragma once
// What the builder's stages share while one circuit is made.
#include <string>
#include <vector>

#include "circuit_builder.hpp"
#include "circuit_path.hpp"

namespace circuits {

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
    // Distance to the nearest centre-line sample.
    double DistanceToCentre(Point p) const;
    double DistanceToPitLine(Point p) const;
    // The piece whose centre line passes nearest to p.
    int NearestPiece(Point p) const;
    int ObjectNumber(const std::string& name) const;
};

void AddWalls(CircuitContext& context);
void AddScenery(CircuitContext& context);

}  // namespace circuits
