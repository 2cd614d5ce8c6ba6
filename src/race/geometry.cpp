/*
 * Does the plane geometry in degrees, converting to radians only around the standard library
 * calls. The functions keep no state, so they can be called in any order. Headings come from
 * atan2, crossings from the line equations of both segments, and tile points turn in exact quarter
 * turns without trigonometry.
 */
#include "race/geometry.hpp"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "race/my_vector.hpp"

namespace race {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double Atan2Deg(double y, double x) {
    return std::atan2(y, x) / kRadiansPerDegree;
}

}  // namespace

double SinDeg(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
double CosDeg(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

float GetDistance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

float GetAngle(float x1, float y1, float x2, float y2) {
    float angle = static_cast<float>(Atan2Deg(y2 - y1, x2 - x1));
    if (angle < 0) angle += 360;
    return angle;
}

// Taking atan2 of the cross and dot products makes the wrap at 360 vanish: from 350 to 10 gives
// 20, not -340. The length 10 cancels out.
float GetAngleDifference(float a1, float a2, int absolute) {
    const TMyVector p(10 * CosDeg(a1), 10 * SinDeg(a1), 0);
    const TMyVector q(10 * CosDeg(a2), 10 * SinDeg(a2), 0);
    const float cross = static_cast<float>(CrossProduct(p, q));
    const float turn = static_cast<float>(Atan2Deg(cross, p.GetDotPV(q)));
    return absolute != 0 ? std::fabs(turn) : turn;
}

TInterceptPoint GetIntercept(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    TInterceptPoint result;
    const float r = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (r == 0) return result;
    result.intercept_AB = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / r;
    result.intercept_CD = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / r;
    result.x = x1 + result.intercept_AB * (x2 - x1);
    result.y = y1 + result.intercept_AB * (y2 - y1);
    const bool onAB = result.intercept_AB >= 0 && result.intercept_AB <= 1;
    const bool onCD = result.intercept_CD >= 0 && result.intercept_CD <= 1;
    result.intercept = onAB && onCD ? 1 : 0;
    return result;
}

// With size 256 and rotation 90 only the threshold 0 is exceeded, so (236, 98) turns once, to
// (158, 236).
void RotateTilePoint(double& x, double& y, double rotation, int size) {
    for (const double threshold : {0.0, 90.0, 180.0}) {
        if (rotation <= threshold) break;
        const double turnedX = size - y;
        y = x;
        x = turnedX;
    }
}

}  // namespace race
