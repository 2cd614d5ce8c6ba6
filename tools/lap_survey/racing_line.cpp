/*
 * Measures a closed line through way points, sorting a copy so the caller's order is kept, and
 * scales pixels to kilometres.
 */
#include "racing_line.hpp"

#include <algorithm>
#include <cmath>

namespace lap_survey {

double RacingLinePixels(const std::vector<race::TWayPoint>& points) {
    if (points.size() < 2) return 0;
    std::vector<race::TWayPoint> ordered = points;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const race::TWayPoint& a, const race::TWayPoint& b) { return a.id < b.id; });
    double length = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const race::TWayPoint& from = ordered[i];
        // The remainder leads the last point back to the first: (0, 0), (300, 0), (300, 400) give
        // 300 + 400 + 500 = 1200.
        const race::TWayPoint& to = ordered[(i + 1) % ordered.size()];
        length += std::hypot(double(to.x - from.x), double(to.y - from.y));
    }
    return length;
}

double PixelsToKilometres(double pixels) {
    return pixels * kMetresPerPixel / 1000.0;
}

}  // namespace lap_survey
