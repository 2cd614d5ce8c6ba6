// The computer driver: racing line, bends, overtaking, lapses of
// concentration and when to come in for a pit stop.
#include <algorithm>
#include <cmath>

#include "platform/clock.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/geometry.hpp"
#include "race/speed_factor.hpp"
#include "support/log.hpp"

namespace race {

namespace {

// Within this distance a point counts as reached and the next one becomes the target.
constexpr float kRacingLineReach = 150;
constexpr float kPitLaneReach = 100;
constexpr int kSpellMs = 2500;

TWayPoint* NearestOnRacingLine(const TCar& car, TTrack& track) {
    return track.GetNearestWaypoint(static_cast<int>(car.x), static_cast<int>(car.y), track.l_waypoints, 0);
}

bool InSpell(const TCar& car) {
    return GameTime() < car.randomoffspell + kSpellMs;
}

// The limit by difficulty before the common bounds; keeps the current one
// for an unknown difficulty.
double DifficultyLimit(const TCar& car, double t, double current) {
    const core::Tuning& tuning = core::RaceTuning();
    const TCar::Ref human = TCar::SelectHumanCar();
    // Without a human car the place is 0, which meets none of the place rules below.
    const int humanPlace = human ? human->position : 0;
    const auto carAheadIsWeaker = [&car, &human]() {
        if (car.position <= 1) return false;
        const TCar::Ref ahead = TCar::GetCarByPosition(car.position - 1);
        // The margin is more than 5 points: with 20 points of its own, a car sees one with 14
        // ahead as weaker, but not one with 15.
        return ahead && ahead != human && ahead->mydriver && car.mydriver &&
               ahead->mydriver->seasonpts < car.mydriver->seasonpts - 5;
    };
    switch (core::Options().difficulty) {
        case 1:
            return (humanPlace >= 18 ? 0.97 : 0.98) - t / tuning.comspeed_easy;
        case 2: {
            double limit = 0.99 - t / tuning.comspeed_normal;
            // Later rules replace earlier ones: a human in the lead makes the others faster, one
            // at place 15 or below makes them slower, and a weaker car ahead overrides both.
            if (humanPlace == 1) limit = 0.995 - t / tuning.comspeed_hard;
            if (humanPlace >= 15) limit = 0.99 - t / tuning.comspeed_easy;
            if (carAheadIsWeaker()) limit = t < 5 ? 1 : 1 - t / tuning.comspeed_hard;
            return limit;
        }
        case 3:
            return carAheadIsWeaker() ? 1 - t / (tuning.comspeed_hard * 1.5) : 1 - t / tuning.comspeed_hard;
        default:
            return current;
    }
}

}  // namespace

bool TCar::PitStopDue() const {
    const int lapsLeft = SessionTrack().totallaps - lapscomplete;
    const bool raining = IsRaining();
    // The fewer laps are left, the more damage is put up with: at 45 a car comes in with five laps
    // to go but not with four. With a fuelconsumption of 20, fuel below 25 is too little.
    bool due = (tyretype == kDryTyres && raining && lapsLeft > 1) ||
               (tyretype == kWetTyres && !raining && lapsLeft > 1) || (tyrewear < 25 && lapsLeft > 2) ||
               (damage > 40 && lapsLeft > 4) || (damage > 60 && lapsLeft > 2) ||
               (damage > 80 && lapsLeft > 1) || (fuelconsumption > 0 && fuel < fuelconsumption * 1.25) ||
               fuel < 15;
    // A car whose session is over heads for its bay, so the race can come
    // to rest with every car standing there.
    if (RaceIsOver() != 0) due = true;
    // With exactly one lap left no stop is made, even when fuel is short. At 0 or below the laps
    // are done and the car may come in.
    return due && pitting == 0 && (lapsLeft > 1 || lapsLeft <= 0);
}

void TCar::FollowWaypoints(TTrack& track) {
    if (pitting != 0) {
        if (nextwp && DistanceFromCar(*this, nextwp->x, nextwp->y) < kPitLaneReach) {
            nextwp = track.GetWayPoint(nextwp->id + 1, track.l_pitwaypoints);
            // Coming round to point 1 again means the end of the pit lane is reached, so the car
            // returns to the nearest point of the racing line.
            if (nextwp == track.GetWayPoint(1, track.l_pitwaypoints)) {
                nextwp = NearestOnRacingLine(*this, track);
                pitting = 0;
            }
        }
        // Leaving here keeps the new racing line target from being advanced again in the same
        // step.
        return;
    }
    if (nextwp && DistanceFromCar(*this, nextwp->x, nextwp->y) < kRacingLineReach) {
        nextwp = track.GetWayPoint(nextwp->id + 1, track.l_waypoints);
    }
}

// Picks a target, turns toward it, then sets throttle and limitspeed for Update to apply. An empty
// racing line leaves no target, and the car then keeps its throttle at 0.
void TCar::DriveByComputer(float steerRate, int road, int& throttle) {
    TTrack& track = SessionTrack();
    if (!nextwp) nextwp = track.GetWayPoint(1, track.l_waypoints);
    // Tested before FollowWaypoints: a car entering the pits is already within reach of the entry
    // point, so the same step moves it on to the next one.
    TWayPoint* pitEntry = track.GetWayPoint(1, track.l_pitwaypoints);
    if (PitStopDue() && pitEntry && DistanceFromCar(*this, pitEntry->x, pitEntry->y) < kPitLaneReach) {
        pitting = 1;
        nextwp = pitEntry;
    }
    FollowWaypoints(track);
    if (!nextwp) return;

    double targetX = nextwp->x;
    double targetY = nextwp->y;
    if (pitting != 0) FindPitBay(targetX, targetY, 0);

    // The id is checked first because a modulo by 0 is undefined. For id 20 about one millisecond
    // in 20 passes, and then one roll in 5000 starts a spell.
    if (mydriver && mydriver->id != 0 && platform::Millisecs() % mydriver->id == 1 &&
        platform::Rand(1, 5000) == 1) {
        randomoffspell = GameTime();
        support::LogMessage("Random spell:" + mydriver->name);
    }
    if (pitting != 0) randomoffspell = 0;
    // During a spell the car turns at 35 percent while ComputerSpeedLimit lifts its limit to 1, so
    // it tends to run wide.
    if (InSpell(*this)) steerRate *= 0.35f;

    const float sf = GetSpeedFactor();
    dir2wp = GetAngleDifference(direction, AngleFromCar(*this, targetX, targetY), 0);
    // The target must lie more than twice steerRate off before the car turns: at 1.4 that is 2.8
    // degrees, which stops constant swerving. If the target calls for one side and the free road
    // for the other, both branches run and cancel out.
    if (dir2wp < -2 * steerRate || road == 1) {
        steer -= steerRate * 1.5f * sf;
        wheels = 1;
    }
    if (dir2wp > 2 * steerRate || road == 2) {
        steer += steerRate * 1.5f * sf;
        wheels = 2;
    }
    throttle = road == 0 ? 0 : 1;

    // Bends are judged only above speed 1, so a car that faces the wrong way can still pull away.
    if (pitting == 0 && speed > 1) {
        if (std::fabs(dir2wp) > 30) throttle = 0;
        // Looks one point further to slow down before the bend. Beyond 40 degrees and half of
        // topspeed the car coasts; beyond 50 degrees and 60 percent it brakes, which overrides
        // coasting.
        if (const TWayPoint* after = track.GetWayPoint(nextwp->id + 1, track.l_waypoints)) {
            const float a2 = GetAngleDifference(direction, AngleFromCar(*this, after->x, after->y), 1);
            if (a2 > 40 && speed > topspeed * 0.5) throttle = 0;
            if (a2 > 50 && speed > topspeed * 0.6) throttle = -1;
        }
    }
    limitspeed = ComputerSpeedLimit(std::fabs(dir2wp));
}

// t is how many degrees the car points away from its target. The order decides: a small angle or a
// spell gives 1, the bounds come next, and a finished race sets 0.985 whatever came before.
double TCar::ComputerSpeedLimit(double t) const {
    double limit = DifficultyLimit(*this, t, limitspeed);
    if (t < 5 || InSpell(*this)) limit = 1;
    limit = std::clamp(limit, 0.5, 1.0);
    if (RaceIsOver() != 0) limit = 0.985;
    return limit;
}

// The weather decides first. With the right type already on, the same type is asked for again only
// when tyres, damage or fuel have passed their limits, for example tyrewear at 74.
void TCar::ComChooseTyre() {
    const bool raining = IsRaining();
    if (raining && tyretype == kDryTyres) {
        ChangeTyre(kWetTyres);
    } else if (!raining && tyretype == kWetTyres) {
        ChangeTyre(kDryTyres);
    } else if (tyrewear < 75 || damage > 50 || fuel < 50) {
        ChangeTyre(tyretype);
    }
}

}  // namespace race
