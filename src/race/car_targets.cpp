/*
 * Carries each car's nextwp across a change of the track's point lists. CarsHeadingForPits records
 * one flag per car in the order of TCar::list, and RetargetCars reads the flags back by index, so
 * the cars must keep their order between the two calls. ResetCarsForTestDrive stands apart from
 * these and puts the race state of the listed cars back to its starting values.
 */
#include "race/car_targets.hpp"

#include <functional>

#include "race/car.hpp"
#include "race/track.hpp"

namespace race {

namespace {

bool PointsInto(const TWayPoint* point, const std::vector<TWayPoint>& list) {
    if (!point || list.empty()) return false;
    // std::less_equal gives pointers a total order even across different arrays, where the
    // built-in comparison is unspecified. That matters because the point may belong to the other
    // list.
    const std::less_equal<const TWayPoint*> atOrBefore;
    return atOrBefore(list.data(), point) && atOrBefore(point, &list.back());
}

}  // namespace

std::vector<bool> CarsHeadingForPits(const TTrack& track) {
    std::vector<bool> heading;
    if (!TCar::list) return heading;
    for (const TCar::Ref& car : *TCar::list) heading.push_back(PointsInto(car->nextwp, track.l_pitwaypoints));
    return heading;
}

void RetargetCars(TTrack& track, const std::vector<bool>& headingForPits) {
    if (!TCar::list) return;
    for (std::size_t i = 0; i < TCar::list->size(); ++i) {
        TCar& car = *(*TCar::list)[i];
        // A car without a flag, such as one added after the flags were taken, is sent to the
        // racing line.
        const bool pits = i < headingForPits.size() && headingForPits[i];
        std::vector<TWayPoint>& list = pits ? track.l_pitwaypoints : track.l_waypoints;
        car.nextwp = track.GetNearestWaypoint(static_cast<int>(car.x), static_cast<int>(car.y), list, 0);
    }
}

void ResetCarsForTestDrive() {
    if (!TCar::list) return;
    // One default-made car supplies most of the values, so a changed default in TCar carries over
    // here. Place, heading, target and tyre type are left as they are.
    const TCar fresh;
    for (const TCar::Ref& car : *TCar::list) {
        car->fuel = 100;
        car->tyrewear = 100;
        car->damage = fresh.damage;
        car->lapstartdamage = fresh.lapstartdamage;
        car->fuellastlap = fresh.fuellastlap;
        car->fuelconsumption = fresh.fuelconsumption;
        car->pitting = fresh.pitting;
        car->pitstop = fresh.pitstop;
        car->lastpitstop = fresh.lastpitstop;
        car->pittimedisplay = fresh.pittimedisplay;
        car->pittime = fresh.pittime;
        car->minimumpit = fresh.minimumpit;
        car->lapscomplete = fresh.lapscomplete;
        car->lastwayline = fresh.lastwayline;
        car->lapstarttime = fresh.lapstarttime;
        car->lastlaptime = fresh.lastlaptime;
        car->bestlaptime = fresh.bestlaptime;
        car->speed = fresh.speed;
        car->xvel = fresh.xvel;
        car->yvel = fresh.yvel;
        car->infoalpha = fresh.infoalpha;
        car->l_particles.clear();
        if (car->mydriver) car->mydriver->lastracetime = 0;
    }
}

}  // namespace race
