/*
 * Solves for the crossing as a fraction along each segment, t for the first and u for the second,
 * and accepts it when both lie in 0 to 1.
 */
#include "toolkit/line_intersection.hpp"

#include <cmath>

namespace toolkit {

int LinesIntersect(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4) {
    const float dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    if (dx2 == 0.0f) return 0;
    const float t = ((y3 - y1) + (x1 - x3) * dy2 / dx2) / (dy1 - dy2 * dx1 / dx2);
    // Parallel segments make the divisor zero, and the infinite or NaN t is rejected here.
    if (!std::isfinite(t) || t < 0.0f || t > 1.0f) return 0;
    const float u = (x1 + dx1 * t - x3) / dx2;
    if (u < 0.0f || u > 1.0f) return 0;
    x = x1 + dx1 * t;
    y = y1 + dy1 * t;
    return 1;
}

}  // namespace toolkit
