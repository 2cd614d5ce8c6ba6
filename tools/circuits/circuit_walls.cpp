// Walls follow both sides of the course at a fixed distance from the centre
// line, and the back of the garages. Wherever another stretch of track or
// the pit lane comes closer than that, the wall stops, so no wall crosses
// the racing line or the pit lane and the pit entry and exit stay open.
#include <cmath>

#include "circuit_parts.hpp"

namespace circuits {

namespace {

constexpr double kWallStep = 56;
constexpr double kPitClearance = 120;
constexpr double kMapMargin = 8;

using Polyline = std::vector<Point>;

// The offset course on one side (+1 right, -1 left); the inside of a corner
// tighter than the offset shrinks to the corner's one pivot point.
Polyline OffsetCourse(const CircuitContext& context, int side) {
    const CircuitPath& path = context.path;
    const double offset = context.WallOffset();
    Polyline points;
    for (int i = 0; i < static_cast<int>(path.Pieces().size()); ++i) {
        const Piece& piece = path.Pieces()[i];
        if (piece.turn == side && piece.radius < offset) {
            const Point f = HeadingVector(piece.heading);
            const Point n = RightOf(piece.heading) * piece.turn;
            const Point centre = piece.entry + n * piece.radius;
            points.push_back(centre + (n - f) * (offset - piece.radius));
            continue;
        }
        const double radiusHere =
            piece.turn == 0 ? 1.0 : (piece.radius - side * piece.turn * offset) / piece.radius;
        const int count = std::max(1, static_cast<int>(std::ceil(piece.length * radiusHere / kWallStep)));
        const bool outside = piece.turn == -side;
        for (int k = 0; k < count; ++k) {
            const CentreSample sample = path.At(i, piece.length * k / count);
            const double here = outside ? context.OuterWallOffset(piece, double(k) / count) : offset;
            points.push_back(sample.p + RightOf(sample.heading) * (here * side));
        }
    }
    points.push_back(points.front());
    return points;
}

Polyline OffsetPitLane(const std::vector<Point>& lane, double offset) {
    Polyline points;
    for (std::size_t k = 0; k + 1 < lane.size(); k += 4) {
        const Point along = lane[std::min(lane.size() - 1, k + 1)] - lane[k];
        const double length = std::hypot(along.x, along.y);
        if (length <= 0) continue;
        const Point left = {along.y / length, -along.x / length};
        points.push_back(lane[k] + left * offset);
    }
    return points;
}

bool CrossesCourse(const CircuitContext& context, Point a, Point b) {
    const auto& racing = context.layout.l_waypoints;
    for (std::size_t i = 0; i < racing.size(); ++i) {
        const auto& p = racing[i];
        const auto& q = racing[(i + 1) % racing.size()];
        if (SegmentsCross(a, b, {double(p.x), double(p.y)}, {double(q.x), double(q.y)})) return true;
    }
    const auto& pit = context.layout.l_pitwaypoints;
    for (std::size_t i = 0; i + 1 < pit.size(); ++i) {
        if (SegmentsCross(a, b, {double(pit[i].x), double(pit[i].y)},
                          {double(pit[i + 1].x), double(pit[i + 1].y)}))
            return true;
    }
    return false;
}

// Splits the polyline wherever a point is too close to the track, and
// writes what is left as walls.
void KeepClearRuns(CircuitContext& context, const Polyline& line, double clearance, double pitClearance) {
    std::vector<Polyline> runs(1);
    for (std::size_t k = 0; k < line.size(); ++k) {
        const Point p = line[k];
        const bool inside = p.x > kMapMargin && p.y > kMapMargin &&
                            p.x < race::kGridColumns * kCell - kMapMargin &&
                            p.y < race::kGridRows * kCell - kMapMargin;
        const bool clear = inside && context.DistanceToCentre(p) >= clearance &&
                           context.DistanceToPitLine(p) >= pitClearance;
        Polyline& run = runs.back();
        if (clear && (run.empty() || !CrossesCourse(context, run.back(), p))) {
            run.push_back(p);
        } else if (!run.empty()) {
            runs.emplace_back();
            if (clear) runs.back().push_back(p);
        }
    }
    // A course closed all round keeps its wall closed too: join the last run
    // to the first.
    if (runs.size() > 1 && !runs.front().empty() && !runs.back().empty() &&
        Distance(runs.back().back(), runs.front().front()) < 1.0) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    for (const Polyline& run : runs) {
        if (run.size() < 2) continue;
        for (std::size_t k = 0; k < run.size(); ++k) {
            context.layout.l_wallpoints.push_back({static_cast<int>(k),
                                                   static_cast<int>(std::lround(run[k].x)),
                                                   static_cast<int>(std::lround(run[k].y))});
        }
    }
}

}  // namespace

void AddWalls(CircuitContext& context) {
    const double offset = context.WallOffset();
    for (int side : {1, -1}) {
        KeepClearRuns(context, OffsetCourse(context, side), offset - 10, kPitClearance);
    }
    KeepClearRuns(context, OffsetPitLane(context.pitLine, kGarageWallOffset), offset, 170);
}

}  // namespace circuits
