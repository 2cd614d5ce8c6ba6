#pragma once
// Turns a circuit's compact description into the full track: tiles on both
// levels, racing line, pit lane, timing lines, walls and scenery.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "circuit_path.hpp"
#include "race/track_layout.hpp"

namespace circuits {

struct CircuitDescription {
    std::string name;
    int column = 0;
    int row = 0;
    int heading = 0;
    std::vector<std::string> course;
    std::string ground = "Ground_1_Grass.png";
    std::vector<std::string> trees = {"Tree_Oak.png", "Tree_Pine.png"};
    bool street = false;
    bool testTrack = false;
    double treeDensity = 0.5;  // share of the free ground that gets scenery
    unsigned seed = 1;
};

// Reads the description format of tools/circuits/layouts/*.txt: one
// "key value..." a line, "#" starts a comment.
std::optional<CircuitDescription> ParseDescription(const std::string& text, std::string& problem);

// Tile numbers by file name, one table a tile folder.
struct TileNumbers {
    std::map<std::string, int> base;
    std::map<std::string, int> track;
    std::map<std::string, int> objects;
};

// The numbers as the game gives them: the place of each picture in the
// folder's sorted listing.
TileNumbers ReadTileNumbers(const std::string& tilesFolder);

std::optional<race::TrackLayout> BuildCircuit(const CircuitDescription& description, const TileNumbers& tiles,
                                              const PieceShapes& shapes, std::string& problem);

}  // namespace circuits
