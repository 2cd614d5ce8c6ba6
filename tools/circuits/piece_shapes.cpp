/*
 * Parses the text that describes track pieces, one piece to a line, into a map by name. Each line
 * has a head of fixed fields, then a colon and the segments, which ReadSegments follows from the
 * entry point so that it knows position and heading at each step. The first unreadable line fails
 * the whole text.
 */
#include "piece_shapes.hpp"

#include <cmath>
#include <sstream>

namespace circuits {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reads the segments after the colon, walking the centre line so that a
// "lineto" becomes the length that reaches its point.
bool ReadSegments(std::istringstream& words, PieceShape& shape) {
    double x = shape.entryX, y = shape.entryY, heading = shape.heading;
    for (std::string kind; words >> kind;) {
        const double fx = std::cos(heading * kPi / 180), fy = std::sin(heading * kPi / 180);
        ShapeSegment segment;
        if (kind == "line" || kind == "lineto") {
            if (kind == "line") {
                if (!(words >> segment.length)) return false;
            } else {
                double tx = 0, ty = 0;
                if (!(words >> tx >> ty)) return false;
                // The length is the part of the way to the point that lies along the heading: from
                // (0, 128) at heading 0, "lineto 256 100" gives 256 and y stays 128.
                segment.length = (tx - x) * fx + (ty - y) * fy;
            }
            x += fx * segment.length;
            y += fy * segment.length;
        } else if (kind == "arc") {
            if (!(words >> segment.radius >> segment.degrees)) return false;
            segment.arc = true;
            const double turn = segment.degrees > 0 ? 1 : -1;
            // The centre lies one radius to the side of the turn. From (0, 128) at heading 0,
            // radius 100 and 90 degrees put it at (0, 228), and the arc ends at (100, 228) with
            // heading 90.
            const double cx = x - fy * turn * segment.radius, cy = y + fx * turn * segment.radius;
            const double start = std::atan2(y - cy, x - cx);
            const double end = start + segment.degrees * kPi / 180;
            x = cx + segment.radius * std::cos(end);
            y = cy + segment.radius * std::sin(end);
            heading += segment.degrees;
        } else {
            return false;
        }
        shape.segments.push_back(segment);
    }
    return !shape.segments.empty();
}

}  // namespace

// Straights count 0 and opposite arcs cancel, so 45 followed by -45 gives 0.
double PieceShape::TotalTurn() const {
    double turn = 0;
    for (const ShapeSegment& segment : segments) turn += segment.degrees;
    return turn;
}

std::optional<PieceShapes> ParsePieceShapes(const std::string& text, std::string& problem) {
    PieceShapes shapes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        const std::size_t colon = line.find(':');
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream head(line.substr(0, colon));
        std::string name, gravel;
        PieceShape shape;
        const bool headRead = colon != std::string::npos && head >> name >> shape.cells >> shape.entryX >>
                                                                shape.entryY >> shape.heading >> gravel >>
                                                                shape.gravelDepth >> shape.gravelPower;
        std::istringstream body(headRead ? line.substr(colon + 1) : "");
        if (!headRead || gravel != "gravel" || !ReadSegments(body, shape)) {
            problem = "piece shapes: cannot read '" + line + "'";
            return std::nullopt;
        }
        // A repeated name replaces the earlier shape.
        shapes[name] = shape;
    }
    return shapes;
}

}  // namespace circuits
