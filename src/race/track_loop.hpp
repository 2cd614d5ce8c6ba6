#pragma once
// The loop every session runs in: fixed simulation steps of UpdateInterval
// milliseconds, independent of the frame rate, and one drawing per frame
// blended by the part of a step left over.
#include <functional>

namespace race {

// Catch-up steps one frame may run; real time beyond them is dropped and
// taken out of the game clock, as if the game had paused.
inline constexpr int kMaxStepsPerFrame = 10;

struct TrackLoopState {
    int FrameElapsed = 0;     // milliseconds since the previous frame
    int StepAccumulator = 0;  // real time not yet used by whole steps
    int FpsShown = 0, FpsTime = 0, FpsFrames = 0;
    // What the last frame did, for the loop's own checks.
    int StepsLastFrame = 0;
    float LastTween = 0;
    // Frames wait for the display; a benchmark turns it off.
    bool display_sync = true;
    // Called after each frame is drawn (tests move the manual clock there).
    std::function<void()> after_frame;
};

TrackLoopState& TrackLoop();

// Runs the current session until a step ends it; returns 0. The caller has
// made the cars, loaded the circuit and set the mode, status and laps.
int RunTrackLoop();

// Draws one frame of the session and presents it.
void DrawTrackFrame(float tween);

// One frame of the loop: the clock, the steps that are due, the drawing.
// False when a step ended the session (nothing is drawn then).
bool RunTrackFrame();

// Starts the frame clock afresh, so the time spent before the session (in
// the menus, a message box) is not run as a burst of steps.
void RestartFrameClock();

}  // namespace race
