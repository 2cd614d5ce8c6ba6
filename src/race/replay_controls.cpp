// Watching the replay: moving the cursors at real-time speed, jumping by
// laps and choosing the car the view follows.
#include <algorithm>

#include "core/app_state.hpp"
#include "platform/clock.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"

namespace race {

namespace {

constexpr float kFastRewind = -0.1f;
constexpr float kFastForward = 0.1f;
constexpr float kSlowMotion = 2.0f;
constexpr int kSlowMotionDelay = 50;
constexpr int kFastMoves = 3;
// More moves than this due at once means the replay stalled (a slow frame,
// a window dragged): it starts its clock again rather than jumping ahead.
constexpr int kMostMovesDue = 5;

// Cars without frames keep their state throughout.
bool HasCursor(const TCar& car) {
    return car.link_CurrentFrame >= 0 && !car.l_ReplayFrames.empty();
}

int LastIndex(const TCar& car) {
    return static_cast<int>(car.l_ReplayFrames.size()) - 1;
}

int CurrentLap(const TCar& car) {
    return car.l_ReplayFrames[static_cast<std::size_t>(car.link_CurrentFrame)].lap;
}

void MoveAll(int moves, bool backward) {
    for (const TCar::Ref& car : *TCar::list) {
        if (!HasCursor(*car)) continue;
        const int target = car->link_CurrentFrame + (backward ? -moves : moves);
        car->link_CurrentFrame = std::clamp(target, 0, LastIndex(*car));
    }
}

// How many replay intervals are due now; the replay clock moves on by them.
int MovesDue(int interval) {
    int& last = Race().LastReplayStep;
    const int now = platform::Millisecs();
    if (now - last < interval) return 0;
    const int due = (now - last) / interval;
    if (due > kMostMovesDue) {
        last = now;
        return 1;
    }
    last += due * interval;
    return due;
}

// One lap-jump pass: every cursor one frame on (or back), wrapping at the
// ends; true when a cursor wrapped.
bool LapJumpPass(bool backward) {
    bool wrapped = false;
    for (const TCar::Ref& car : *TCar::list) {
        if (!HasCursor(*car)) continue;
        int& cursor = car->link_CurrentFrame;
        if (backward) {
            if (cursor > 0) {
                --cursor;
            } else {
                cursor = LastIndex(*car);
                wrapped = true;
            }
        } else if (cursor < LastIndex(*car)) {
            ++cursor;
        } else {
            cursor = 0;
            wrapped = true;
        }
    }
    return wrapped;
}

void JumpLap(bool backward) {
    if (!TCar::list) return;
    const TCar::Ref followed = TCar::SelectReplayCar();
    if (!followed || !HasCursor(*followed)) return;
    const int start = CurrentLap(*followed);
    bool wrapped = false;
    while (!wrapped) {
        wrapped = LapJumpPass(backward);
        const int current = CurrentLap(*followed);
        if (backward ? current < start - 1 : current > start) break;
    }
}

int DriverIdOf(const TCar& car) {
    return car.mydriver ? car.mydriver->id : 0;
}

// The list in the replay's running order: by each car's frame position.
bool SortForReplay() {
    if (!TCar::list || TCar::list->empty()) return false;
    TCar::sortmode = kSortReplay;
    TCar::SortAll();
    return true;
}

}  // namespace

void TCar::ReplayStepAll(float speed) {
    if (!list) return;
    const int step = std::max(1, core::App().UpdateInterval);
    const int due = MovesDue(step + (speed == kSlowMotion ? kSlowMotionDelay : 0));
    if (due == 0) return;
    const bool fast = speed == kFastRewind || speed == kFastForward;
    MoveAll(due * (fast ? kFastMoves : 1), speed < 0);
    ReplayFrameAll();
}

void TCar::ReplayNextLapAll() {
    JumpLap(false);
}

void TCar::ReplayPreviousLapAll() {
    JumpLap(true);
}

TCar::Ref TCar::SelectReplayCar() {
    if (!list) return nullptr;
    const int id = Race().ReplayDriverId;
    for (const Ref& car : *list) {
        if (DriverIdOf(*car) == id && car->mydriver) return car;
    }
    for (const Ref& car : *list) {
        if (car->controller == 1) return car;
    }
    return nullptr;
}

void TCar::ReplayCarAhead() {
    if (!SortForReplay()) return;
    int& followed = Race().ReplayDriverId;
    const List& cars = *list;
    for (std::size_t i = 1; i < cars.size(); ++i) {
        if (DriverIdOf(*cars[i]) == followed) {
            followed = DriverIdOf(*cars[i - 1]);
            return;
        }
    }
    followed = DriverIdOf(*cars.back());
}

void TCar::ReplayCarBehind() {
    if (!SortForReplay()) return;
    int& followed = Race().ReplayDriverId;
    const List& cars = *list;
    int previous = 0;
    for (const Ref& car : cars) {
        if (previous == followed) {
            followed = DriverIdOf(*car);
            return;
        }
        previous = DriverIdOf(*car);
    }
    followed = DriverIdOf(*cars.front());
}

}  // namespace race
