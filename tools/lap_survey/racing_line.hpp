#pragma once
// The lap length of a circuit, measured along its racing line.
#include <vector>

#include "race/way_point.hpp"

namespace lap_survey {

// One world pixel on the ground: eight pixels a metre, so a 256-pixel cell
// is 32 m. Chosen once for every circuit, so that the computer drivers'
// laps give racing cars' average speeds.
constexpr double kMetresPerPixel = 0.125;

// The closed line through the points in id order (the order the cars follow
// them), back to the first; 0 for fewer than two points.
double RacingLinePixels(const std::vector<race::TWayPoint>& points);

double PixelsToKilometres(double pixels);

}  // namespace lap_survey
