#pragma once
// The centre lines of the track pieces, as tools/circuits/piece_shapes.txt
// gives them in each tile picture's own pixels; make_tiles.py paints the
// newer pictures from the same file.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace circuits {

struct ShapeSegment {
    bool arc = false;
    double length = 0;   // a straight's
    double radius = 0;   // an arc's
    double degrees = 0;  // an arc's turn, positive to the right
};

struct PieceShape {
    int cells = 1;
    double entryX = 0;
    double entryY = 0;
    double heading = 0;
    double gravelDepth = 0;
    double gravelPower = 1;
    std::vector<ShapeSegment> segments;  // "lineto" already turned into a length

    double TotalTurn() const;
};

using PieceShapes = std::map<std::string, PieceShape>;

std::optional<PieceShapes> ParsePieceShapes(const std::string& text, std::string& problem);

}  // namespace circuits
