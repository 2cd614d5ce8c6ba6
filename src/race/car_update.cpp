// One simulation step of every car: controls or computer driver, throttle,
// friction, fuel and tyres, the speed limit, the move, drift and knock-on.
#include <algorithm>
#include <cmath>

#include "core/resources.hpp"
#include "core/screen_message.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/geometry.hpp"
#include "race/speed_factor.hpp"
#include "support/locale_text.hpp"

namespace race {

namespace {

// Time after racestarttime during which ApplyThrottle uses startaccel in place of accel.
constexpr int kStartAccelerationMs = 3500;
constexpr int kQualifyingGapMs = 3000;

double FrictionOf(int terrain) {
    const core::Tuning& tuning = core::RaceTuning();
    switch (terrain) {
        case kTerrainTarmac:
            return tuning.fric_tarmac;
        case kTerrainRumble:
            return tuning.fric_rumble;
        case kTerrainGrass:
            return tuning.fric_grass;
        case kTerrainGravel:
            return tuning.fric_gravel;
        case kTerrainPitLane:
            return tuning.fric_pitlane;
        default:
            // A terrain without a tuning value of its own gets this fixed one.
            return 0.05;
    }
}

double TyreWearOf(int terrain) {
    const core::Tuning& tuning = core::RaceTuning();
    switch (terrain) {
        case kTerrainTarmac:
            return tuning.tyreweartarmac;
        case kTerrainRumble:
            return tuning.tyrewearrumble;
        case kTerrainGrass:
            return tuning.tyreweargrass;
        case kTerrainGravel:
            return tuning.tyreweargravel;
        // The pit lane has no case above, so driving along it wears no tyres.
        default:
            return 0;
    }
}

void ShowFuelEmpty() {
    core::TScreenMessage::Create(0, 0, support::GetLocaleText("Fuel empty!"), core::Res().ImgSmiley3, 3000,
                                 2);
}

}  // namespace

// Bubble sort: each pass moves the last-ranked remaining car to the end, and a pass without an
// exchange ends the work early, which suits a list that changes little between steps. Cars that
// compare equal keep their order. Positions are then numbered from 1.
void TCar::SortAll() {
    if (!list) return;
    List& cars = *list;
    for (std::size_t end = cars.size(); end > 1; --end) {
        bool exchanged = false;
        for (std::size_t i = 0; i + 1 < end; ++i) {
            if (cars[i]->Compare(*cars[i + 1]) > 0) {
                std::swap(cars[i], cars[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
    for (std::size_t i = 0; i < cars.size(); ++i) cars[i]->position = static_cast<int>(i) + 1;
}

void TCar::UpdateAll() {
    if (!list) return;
    // A step may re-sort the list (a completed lap refreshes the race
    // table), so walk a copy: every car moves exactly once. The copy keeps
    // its storage from step to step.
    static List snapshot;
    snapshot = *list;
    for (const Ref& car : snapshot) {
        car->Update();
        car->UpdateInfoAlpha();
        car->UpdateParticles();
    }
    // Releases the copied references, so the static list keeps no car alive between steps.
    snapshot.clear();
    // The sort mode has to be set before SortAll, which ranks the cars for the whole step.
    sortmode = SessionTrack().racestatus == kRaceQualifying ? kSortBestLap : kSortRunningOrder;
    SortAll();
}

// The order matters. The old place is saved first because HitWalls tests the path from there to
// the new one; the driver sets steer and throttle before the speed changes; the speed is limited
// before Move uses it; collisions and way lines are checked once the car has moved.
void TCar::Update() {
    TTrack& track = SessionTrack();
    DoEngineSound();
    oldx = x;
    oldy = y;
    olddirection = direction;
    wheels = 0;
    int throttle = 0;
    if (track.racestatus == kRaceOnGrid) return;
    // Cars leave one after another in qualifying: with qualifyorder 2 a car waits 6000 ms from
    // racestarttime. The player's own driver is not held back.
    if (track.racestatus == kRaceQualifying && mydriver->id != core::Career().PlayerId &&
        GameTime() - track.racestarttime < qualifyorder * kQualifyingGapMs) {
        return;
    }
    // Once the race is over for the player's car, the computer driver takes it over, and
    // PitStopDue then steers it toward its bay.
    const bool playerDrives = controller == 1 && RaceIsOver() == 0;
    const int road = CheckRoadClear();
    // Speed and worn tyres both weaken the steering: handling 2, speed 5 and tyrewear 50 give 2 -
    // 0.55 - 0.05 = 1.4.
    const float steerRate = static_cast<float>(handling - speed * 0.11 - (100 - tyrewear) / 1000);
    if (playerDrives && pitting == 0) {
        DriveByPlayer(steerRate, throttle);
    } else if (playerDrives) {
        DriveIntoBay(throttle);
    } else {
        DriveByComputer(steerRate, road, throttle);
    }
    // Halving makes the steering fade after the input ends. With the same input d added each step,
    // steer approaches d instead of growing without bound.
    steer *= 0.5f;
    // An empty tank cancels reverse as well as forward throttle, so the car can only coast.
    if (fuel <= 0) throttle = 0;
    ApplyThrottle(throttle, FrictionOf(terrain));
    // After its last lap a car uses no more fuel or tyres, so it cannot run dry on the way to its
    // bay.
    if (lapscomplete < track.totallaps) BurnFuelAndTyres();
    speed = static_cast<float>(speed * StepDecay(limitspeed));
    const double max = SpeedLimit(throttle);
    speed = static_cast<float>(std::clamp<double>(speed, -max, max));
    Move();
    CheckCollisions();
    CheckWayLines();
}

// A throttle of 1 drives forward, 0 coasts and -1 brakes or reverses. Fuel weighs on forward
// acceleration: a tank at 100 takes 0.02 off it.
void TCar::ApplyThrottle(int throttle, double friction) {
    const double a = GameTime() < SessionTrack().racestarttime + kStartAccelerationMs ? startaccel : accel;
    const double sf = GetSpeedFactor();
    // speed is single precision: each change is stored before the next.
    if (throttle == 1) {
        speed = static_cast<float>(speed + (a - fuel / 5000) * sf);
        speed = static_cast<float>(speed * StepDecay(friction));
    } else if (throttle == 0) {
        speed = static_cast<float>(speed * StepDecay(friction + 0.005));
    } else {
        speed = static_cast<float>(speed - (a + fuel / 5000) * 0.5 * sf);
        speed = static_cast<float>(speed * StepDecay(friction));
    }
}

void TCar::BurnFuelAndTyres() {
    const core::OptionsState& options = core::Options();
    const double sf = GetSpeedFactor();
    if (options.fuel != 0) {
        const double before = fuel;
        fuel -= std::fabs(speed * core::RaceTuning().fuelconsumption) * sf;
        if (fuel <= 0) {
            // The earlier amount is checked so that the message appears only in the step that
            // empties the tank, not in each one after it.
            if (controller == 1 && before > 0) ShowFuelEmpty();
            fuel = 0;
        }
    }
    if (options.tyres != 0) {
        // Wear follows the absolute speed, so reversing wears tyres and standing still does not.
        tyrewear -= std::fabs(speed * TyreWearOf(terrain)) * sf;
        if (tyrewear < 0) tyrewear = 0;
    }
}

double TCar::SpeedLimit(int throttle) const {
    // Damage bites only beyond about 33. With topspeed 12, damage 0 gives 16, cut to 12 below;
    // damage 50 gives 10; damage 100 leaves 4, which only a player's car keeps.
    double max = topspeed / 3 + topspeed / 100 * (100 - damage);
    if (controller == 0 && damage >= 100) max = 0;
    max = std::min(max, topspeed);
    if (tyretype == kDryTyres && Wetness() > 0) max *= 0.92;
    if (tyretype == kWetTyres) max *= 0.94;
    // Reversing is held to 40 percent, so a limit of 12 becomes 4.8; braking while still rolling
    // forward keeps the full limit.
    if (throttle == -1 && speed < 0) max *= 0.4;
    return max;
}

void TCar::Move() {
    const double sf = GetSpeedFactor();
    direction += steer;
    // Either correction, not both: a heading just below 360 is held as a
    // small negative one and comes back the next step.
    if (direction < 0) {
        direction += 360;
    } else if (direction > 359) {
        direction -= 360;
    }
    x += CosDeg(direction) * speed * sf;
    y += SinDeg(direction) * speed * sf;

    // Drift builds against the turn and grows with speed: steer 2 at speed 5 adds -0.1. It is
    // applied below at right angles to the heading.
    drift += steer * speed * -0.01f;
    double decay = core::RaceTuning().drift;
    if (Wetness() > 0 && tyretype == kDryTyres) decay += Wetness() * 0.02;
    // Tyres worn down to 25 add 75 / 15000 = 0.005 to the drift's decay value.
    decay += (100 - tyrewear) / 15000;
    drift = static_cast<float>(drift * StepDecay(decay));
    if (drift != 0) {
        x += CosDeg(direction + 90) * drift * sf;
        y += SinDeg(direction + 90) * drift * sf;
    }

    // xvel and yvel hold the knock from walls and other cars. They move the car whatever its
    // heading and die away on their own.
    const double knockDecay = StepDecay(0.95);
    xvel *= knockDecay;
    yvel *= knockDecay;
    x += xvel * sf;
    y += yvel * sf;
}

}  // namespace race
