/*
 * Converts per-step values to the current step rate, read from the shared app state at each call.
 */
#include "race/speed_factor.hpp"

#include <cmath>

#include "core/app_state.hpp"

namespace race {

float GetSpeedFactor() {
    const core::AppState& app = core::App();
    return static_cast<float>(app.gamespeed) / static_cast<float>(app.updatespersecond);
}

double StepDecay(double k) {
    // At 30 steps a second the exponent is 2, so 0.9 becomes 0.81.
    return std::pow(k, 60.0 / core::App().updatespersecond);
}

}  // namespace race
