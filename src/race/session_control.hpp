#pragma once
// What session control keeps between steps: when the pause, the replay and
// the pit-stop menu began, and the pit-stop menu's joystick latch.

namespace race {

struct SessionControlState {
    int PauseStart = 0;
    int ReplayStart = 0;
    int PitStopStart = 0;
    // The replay was entered from the pause, so leaving it takes out the
    // pause's time too.
    bool ReplayFromPause = false;
    // A joystick push acts once; the stick must come back near the centre
    // before it acts again.
    int JoyLatch = 1;
};

SessionControlState& SessionControl();

// Virtual-key codes read by session control.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyLeftControl = 162;

// The pause control or Escape hit (both are tested, so neither hit waits
// for a later step).
bool PauseOrEscapeHit();

// The pit-stop menu's controls of one step (mode 5).
void PitStopMenuStep(class TTrack& track);

}  // namespace race
