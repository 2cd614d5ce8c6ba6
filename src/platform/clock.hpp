#pragma once
// The millisecond clock. Tests switch it to a manual clock that moves only
// when told, so a session can be replayed step by step.

namespace platform {

// Milliseconds since the program started (or the manual clock's reading).
int Millisecs();

// Switches to the manual clock, reading start from now on.
void UseManualClock(int start = 0);
// Moves the manual clock forward.
void AdvanceManualClock(int milliseconds);
// Back to the real clock.
void UseRealClock();

// Waits at least this long (no-op with the manual clock, which it advances).
void Delay(int milliseconds);

}  // namespace platform
