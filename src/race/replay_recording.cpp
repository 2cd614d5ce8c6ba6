// The replay's recording: one frame per car per driving step, applied back
// to the cars while watching, and the exact race state that watching must
// give back untouched.
#include <cmath>
#include <vector>

#include "platform/clock.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "support/log.hpp"

namespace race {

namespace {

// What a frame cannot hold to the fraction, or what watching changes:
// every car, in the list order the race had.
struct HeldCar {
    TCar::Ref car;
    double x, y;
    float direction;
    int wheels;
    int position;
    double fuel, damage, tyrewear;
    TWayPoint* nextwp;
};

// One copy only: a second hold overwrites the first, and the restore empties it.
struct HeldRace {
    std::vector<HeldCar> cars;
    int sortmode = 0;
};

HeldRace& Held() {
    static HeldRace held;
    return held;
}

// Drops the fraction: 57.9 becomes 57 and -0.5 becomes 0.
int WholeTowardZero(double value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

// Nothing is recorded on the grid, so frame 0 is taken after the race has left it, and a session
// quit there has no frames.
void TCar::UpdateReplayDataAll() {
    if (!list) return;
    const TTrack& track = SessionTrack();
    if (track.mode != kModeDriving || track.racestatus == kRaceOnGrid) return;
    for (const Ref& car : *list) car->UpdateReplayData();
}

// Position goes from double to float and the gauges to whole numbers, so playing a frame back is
// close but not exact. That is why HoldRaceStateAll keeps the full values separately.
void TCar::UpdateReplayData() {
    TReplayFrame frame = TReplayFrame::New();
    frame.controller = controller;
    frame.x = static_cast<float>(x);
    frame.y = static_cast<float>(y);
    frame.direction = direction;
    frame.wheels = static_cast<float>(wheels);
    frame.lap = lapscomplete + 1;
    frame.pos = position;
    frame.fuel = WholeTowardZero(fuel);
    frame.damage = WholeTowardZero(damage);
    frame.tyrewear = WholeTowardZero(tyrewear);
    l_ReplayFrames.push_back(frame);
}

// A cursor of -1, or one past the end, leaves the car as it is. The lap is not written back to the
// car.
void TCar::ReplayFrame() {
    if (link_CurrentFrame < 0 || link_CurrentFrame >= static_cast<int>(l_ReplayFrames.size())) return;
    const TReplayFrame& frame = l_ReplayFrames[static_cast<std::size_t>(link_CurrentFrame)];
    x = frame.x;
    y = frame.y;
    direction = frame.direction;
    wheels = static_cast<int>(frame.wheels);
    position = frame.pos;
    fuel = frame.fuel;
    damage = frame.damage;
    tyrewear = frame.tyrewear;
}

void TCar::ReplayFrameAll() {
    if (!list) return;
    for (const Ref& car : *list) car->ReplayFrame();
}

// The cursor is -1 for a car without frames, which ReplayFrame and LastReplayFrameAll both skip.
void TCar::ReplayFirstFrameAll() {
    if (!list) return;
    for (const Ref& car : *list) car->link_CurrentFrame = car->l_ReplayFrames.empty() ? -1 : 0;
}

// An empty recording gives 0 - 1 = -1, the same "no frame" mark as above.
void TCar::ReplayLastFrameAll() {
    if (!list) return;
    for (const Ref& car : *list) car->link_CurrentFrame = static_cast<int>(car->l_ReplayFrames.size()) - 1;
}

void TCar::ResetReplayFramesAll() {
    support::LogMessage("ResetReplayFramesAll");
    ReplayFirstFrameAll();
    // The replay's clock starts now, whatever time passed since the last one.
    Race().LastReplayStep = platform::Millisecs();
}

void TCar::LastReplayFrameAll() {
    support::LogMessage("LastReplayFrameAll");
    ReplayLastFrameAll();
    if (!list) return;
    TTrack& track = SessionTrack();
    for (const Ref& car : *list) {
        if (car->link_CurrentFrame < 0) continue;
        car->ReplayFrame();
        if (car->RaceIsOver() == 0) continue;
        // A finished car cruises on from where it stands now.
        const TWayPoint* nearest = track.GetNearestWaypoint(static_cast<int>(car->x),
                                                            static_cast<int>(car->y), track.l_waypoints, 0);
        // Aims one waypoint past the nearest, so the car does not turn back to one it may already
        // have reached. When RestoreRaceStateAll follows, it puts the held target back over this
        // one.
        if (nearest) car->nextwp = track.GetWayPoint(nearest->id + 1, track.l_waypoints);
    }
}

// Must run before the first frame is applied, or the replay's rounded values would be held instead
// of the race's.
void TCar::HoldRaceStateAll() {
    HeldRace& held = Held();
    held.cars.clear();
    held.sortmode = sortmode;
    if (!list) return;
    for (const Ref& car : *list) {
        held.cars.push_back({car, car->x, car->y, car->direction, car->wheels, car->position, car->fuel,
                             car->damage, car->tyrewear, car->nextwp});
    }
}

void TCar::RestoreRaceStateAll() {
    HeldRace& held = Held();
    // With a different number of cars the held state no longer fits the list, so nothing is put
    // back and the copy is just dropped.
    if (list && held.cars.size() == list->size()) {
        List order;
        for (const HeldCar& h : held.cars) {
            TCar& car = *h.car;
            car.x = h.x;
            car.y = h.y;
            car.direction = h.direction;
            car.wheels = h.wheels;
            car.position = h.position;
            car.fuel = h.fuel;
            car.damage = h.damage;
            car.tyrewear = h.tyrewear;
            car.nextwp = h.nextwp;
            // Choosing another car to follow sorts the list for the replay, so the race's own
            // order is rebuilt from the order in which the cars were held.
            order.push_back(h.car);
        }
        *list = std::move(order);
        sortmode = held.sortmode;
    }
    held.cars.clear();
}

}  // namespace race
