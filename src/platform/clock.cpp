/*
 * Reads time from one shared state that is either the steady clock or a hand-set counter.
 * Millisecs and Delay look at the manual flag on each call, so switching clocks takes effect at
 * once for both.
 */
#include "platform/clock.hpp"

#include <chrono>
#include <thread>

namespace platform {

namespace {

struct ClockState {
    // Taken when State() first runs, so real readings count from the first use of this clock.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool manual = false;
    int manual_now = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

int Millisecs() {
    ClockState& state = State();
    if (state.manual) return state.manual_now;
    const auto elapsed = std::chrono::steady_clock::now() - state.start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void UseManualClock(int start) {
    State().manual = true;
    State().manual_now = start;
}

void AdvanceManualClock(int milliseconds) { State().manual_now += milliseconds; }

void UseRealClock() { State().manual = false; }

void Delay(int milliseconds) {
    if (milliseconds <= 0) return;
    // Under the manual clock a wait moves the reading and returns without sleeping.
    if (State().manual) {
        AdvanceManualClock(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
