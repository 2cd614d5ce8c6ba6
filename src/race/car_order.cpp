// The orders of the car list: running order, best lap, finish and replay.
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/geometry.hpp"

namespace race {

namespace {

constexpr long long kNoTime = 999999999;

// Unfinished (or untimed) cars keep their order after the timed ones.
long long TimeOrPlace(int time, int position) {
    return time > 0 ? time : position + kNoTime;
}

int ByTime(long long mine, long long theirs) {
    return theirs < mine ? 1 : -1;
}

// Cars near the first waypoint after crossing later timing lines are at the
// end of their lap, not its start.
bool FinishingLap(const TCar& car, const TWayPoint& nearest) {
    return nearest.id == 1 && car.lastwayline > 1;
}

int ByRunningOrder(const TCar& me, const TCar& other) {
    if (other.lapscomplete == -1) return -1;
    if (other.lapscomplete < me.lapscomplete) return -1;
    if (other.lapscomplete > me.lapscomplete) return 1;
    TTrack& track = SessionTrack();
    const TWayLine* myLine = track.GetWayLine(me.lastwayline);
    const TWayLine* otherLine = track.GetWayLine(other.lastwayline);
    if (!myLine || !otherLine) return -1;
    if (otherLine->id < myLine->id) return -1;
    if (otherLine->id > myLine->id) return 1;

    std::vector<TWayPoint>& line = track.l_waypoints;
    TWayPoint* mine = track.GetNearestWaypoint(static_cast<int>(me.x), static_cast<int>(me.y), line, 0);
    TWayPoint* theirs =
        track.GetNearestWaypoint(static_cast<int>(other.x), static_cast<int>(other.y), line, 0);
    if (!mine || !theirs) return -1;
    const bool iFinish = FinishingLap(me, *mine);
    const bool theyFinish = FinishingLap(other, *theirs);
    // Both at the end of the lap: their distances decide, as on any waypoint.
    if (theyFinish && !iFinish) return 1;
    if (iFinish && !theyFinish) return -1;
    if (!iFinish) {
        if (theirs->id < mine->id) return -1;
        if (theirs->id > mine->id) return 1;
    }
    const TWayPoint* myNext = track.GetWayPoint(mine->id + 1, line);
    const TWayPoint* theirNext = track.GetWayPoint(theirs->id + 1, line);
    // Equal distances keep the list order, so neighbours never swap back and forth.
    return DistanceFromCar(other, *theirNext) < DistanceFromCar(me, *myNext) ? 1 : -1;
}

int ByReplayPosition(const TCar& me, const TCar& other) {
    if (other.link_CurrentFrame < 0) return -1;
    if (me.link_CurrentFrame < 0) return 1;
    const int theirs = other.l_ReplayFrames[static_cast<std::size_t>(other.link_CurrentFrame)].pos;
    const int mine = me.l_ReplayFrames[static_cast<std::size_t>(me.link_CurrentFrame)].pos;
    return theirs < mine ? 1 : -1;
}

}  // namespace

int TCar::Compare(const TCar& other) const {
    switch (sortmode) {
        case kSortFinishTime:
            return ByTime(TimeOrPlace(mydriver->lastracetime, position),
                          TimeOrPlace(other.mydriver->lastracetime, other.position));
        case kSortRunningOrder:
            return ByRunningOrder(*this, other);
        case kSortBestLap:
            return ByTime(TimeOrPlace(bestlaptime, position), TimeOrPlace(other.bestlaptime, other.position));
        case kSortReplay:
            return ByReplayPosition(*this, other);
        default:
            return 0;
    }
}

}  // namespace race
