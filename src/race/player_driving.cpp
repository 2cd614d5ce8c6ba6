// The player's car under the player's controls, and drawn into its bay.
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/controls.hpp"
#include "race/geometry.hpp"
#include "race/speed_factor.hpp"

namespace race {

namespace {

// Moves a car either by the held controls or by itself towards its pit bay, with steering scaled
// by the speed factor. DriveByPlayer also keeps nextwp in step with the car's place on the
// waypoints. Both hand the throttle back through the reference argument and set wheels to 1 for
// left and 2 for right.
constexpr float kWaypointReach = 150;

}  // namespace

void TCar::DriveByPlayer(float steerRate, int& throttle) {
    const float sf = GetSpeedFactor();
    if (ControlDown(kControlLeft)) {
        steer -= steerRate * sf;
        wheels = 1;
    }
    if (ControlDown(kControlRight)) {
        steer += steerRate * sf;
        wheels = 2;
    }
    // With neither control held the caller's throttle stands; with both held the brake wins, being
    // tested last.
    if (ControlDown(kControlAccelerate)) throttle = 1;
    if (ControlDown(kControlBrake)) throttle = -1;
    double unusedX = 0;
    double unusedY = 0;
    FindPitBay(unusedX, unusedY, 0);

    // Keeping the place on the racing line lets the computer take over
    // smoothly once the race is over.
    TTrack& track = SessionTrack();
    if (track.l_waypoints.empty()) return;
    if (!nextwp) nextwp = track.GetWayPoint(1, track.l_waypoints);
    TWayPoint* nearest =
        track.GetNearestWaypoint(static_cast<int>(x), static_cast<int>(y), track.l_waypoints, 0);
    // A car that left the line picks up at the nearest waypoint. The next test then passes at
    // once, so being near waypoint 7 asks for waypoint 8.
    if (nearest && DistanceFromCar(*this, *nearest) < kWaypointReach) nextwp = nearest;
    if (DistanceFromCar(*this, *nextwp) < kWaypointReach)
        nextwp = track.GetWayPoint(nextwp->id + 1, track.l_waypoints);
}

void TCar::DriveIntoBay(int& throttle) {
    throttle = 0;
    // Starting from the car's own place means a target left unset moves nothing.
    double targetX = x;
    double targetY = y;
    FindPitBay(targetX, targetY, 0);
    const float sf = GetSpeedFactor();
    dir2wp = GetAngleDifference(direction,
                                GetAngle(static_cast<float>(x), static_cast<float>(y),
                                         static_cast<float>(targetX), static_cast<float>(targetY)),
                                0);
    // Within 0.1 either side the steering is left alone.
    if (dir2wp < -0.1) {
        steer -= 2 * sf;
        wheels = 1;
    }
    if (dir2wp > 0.1) {
        steer += 2 * sf;
        wheels = 2;
    }
    // Covers a twentieth of the remaining distance at a speed factor of 1, so the car eases in:
    // 100 away it moves 5, 20 away it moves 1.
    x += (targetX - x) * 0.05 * sf;
    y += (targetY - y) * 0.05 * sf;
}

}  // namespace race
