// The start of a race: the grid clock, lights out and the start factors,
// decided in the step so that a session draws nothing to start the same.
#include "core/app_state.hpp"
#include "platform/input.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/controls.hpp"

namespace race {

namespace {

constexpr int kKeyOne = 49;
constexpr int kLightsOutMs = 2000 + 8000;

// How well a computer driver gets away, by difficulty.
double ComputerStartFactor() {
    switch (core::Options().difficulty) {
        case 1:
            return platform::Rnd(0.7, 0.9);
        case 3:
            return platform::Rnd(0.85, 1.0);
        default:
            return platform::Rnd(0.8, 1.0);
    }
}

void GiveStartFactors() {
    if (!TCar::list) return;
    for (const TCar::Ref& car : *TCar::list) {
        if (car->controller == 1) {
            // A player already on the throttle at lights out spins the wheels.
            if (ControlDown(kControlAccelerate)) car->startaccel *= 0.75;
        } else {
            car->startaccel *= ComputerStartFactor();
        }
    }
}

}  // namespace

void TTrack::UpdateStartLights() {
    if (racestatus != kRaceOnGrid) return;
    lightsalpha = 1;
    const int now = GameTime();
    if (gridstarttime == 0) gridstarttime = now;
    const bool debugStart = core::App().debug != 0 && platform::KeyHit(kKeyOne) > 0;
    if (now <= gridstarttime + kLightsOutMs + rnd_racestart && !debugStart) return;
    racestatus = kRaceRunning;
    racestarttime = now;
    GiveStartFactors();
}

}  // namespace race
