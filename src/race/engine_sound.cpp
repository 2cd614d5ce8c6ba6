// The engine sound of every car: gear changes, the engine's pitch with its
// speed, revving on the grid, loudness by distance.
#include "race/engine_sound.hpp"

#include <algorithm>
#include <cmath>

#include "core/app_state.hpp"
#include "core/resources.hpp"
#include "core/tuning.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"

namespace race {

int GearForSpeed(float speed, double topspeed) {
    constexpr double kShiftUp[] = {0.625, 0.775, 0.875, 0.925, 0.97};
    if (!(speed > 0)) return 0;
    int gear = 1;
    for (const double fraction : kShiftUp) {
        if (speed > fraction * topspeed) gear += 1;
    }
    return gear;
}

float EngineVolume(const TCar& car) {
    // The pit-stop menu can open within a step, when the player reaches his
    // bay: the cars stepped after him must not sound their engines again
    // over the menu that silenced them.
    if (SessionTrack().mode != kModeDriving) return 0;
    const float full = core::Options().volfx * core::RaceTuning().enginevolume;
    if (car.controller == 1) return full;
    return std::min(200 / car.GetDistanceFromHumanCar(), 0.9f) * full;
}

void TCar::DoEngineSound() {
    const core::Resources& res = core::Res();
    const bool sportsCar = !sportsname.empty();
    const int oldgear = gear;
    gear = GearForSpeed(speed, topspeed);
    if (SessionTrack().racestatus != kRaceOnGrid) {
        float rate = static_cast<float>(0.1 + std::fabs(speed / topspeed));
        if (gear == 0 && speed == 0) rate = static_cast<float>(0.6 + platform::Rnd(-0.05, 0.05));
        platform::SetChannelRate(chn_Engine1, rate);
        if (gear != oldgear) platform::PlaySound(sportsCar ? res.SndEngine : res.SndGear2, chn_Engine1);
        if (!platform::ChannelPlaying(chn_Engine1))
            platform::PlaySound(sportsCar ? res.SndEngine : res.SndMyTopSpeed2, chn_Engine1);
    } else if (platform::Rand(1, 20) == 1 && !platform::ChannelPlaying(chn_Engine1)) {
        // Now and then a car on the grid revs its engine.
        platform::SetChannelRate(chn_Engine1, static_cast<float>(1 - platform::Rnd(-0.2, 0.1)));
        platform::PlaySound(sportsCar ? res.SndEngine : res.SndRev1, chn_Engine1);
    }
    platform::SetChannelVolume(chn_Engine1, EngineVolume(*this));
}

}  // namespace race
