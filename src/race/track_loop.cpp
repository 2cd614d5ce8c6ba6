/*
 * Turns real time into simulation steps and pictures. RunTrackLoop repeats RunTrackFrame until a
 * step ends the session or the current track is gone; each frame adds its milliseconds to the
 * shared TrackLoopState, spends them in whole steps through RunStep, then draws. The track's mode
 * selects both what a step updates and what a frame shows. The state outlives a session, so
 * RestartFrameClock has to run before the first frame of a new one.
 */
#include "race/track_loop.hpp"

#include "core/app_state.hpp"
#include "core/dispatch.hpp"
#include "core/drawing.hpp"
#include "core/screen_message.hpp"
#include "platform/audio.hpp"
#include "platform/bitmap_font.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/controls.hpp"
#include "race/pit_radio.hpp"
#include "race/race_state.hpp"
#include "race/session_hooks.hpp"
#include "race/track.hpp"
#include "toolkit/gui_functions.hpp"

namespace race {

namespace {

constexpr int kKeyHome = 36;
constexpr int kKeyEnd = 35;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;

// Left is tested before right and right before info, so one step size applies even when several
// are held. The jumps come after the step and act on the frame it reached.
void ReplayControls() {
    if (ControlDown(kControlLeft)) {
        TCar::ReplayStepAll(-0.1f);
    } else if (ControlDown(kControlRight)) {
        TCar::ReplayStepAll(0.1f);
    } else if (ControlDown(kControlInfo)) {
        TCar::ReplayStepAll(2.0f);
    } else {
        TCar::ReplayStepAll(1.0f);
    }
    if (platform::KeyDown(kKeyHome)) TCar::ReplayFirstFrameAll();
    if (platform::KeyDown(kKeyEnd)) TCar::ReplayLastFrameAll();
    if (ControlHit(kControlAccelerate)) TCar::ReplayCarAhead();
    if (ControlHit(kControlBrake)) TCar::ReplayCarBehind();
    if (platform::KeyHit(kKeyPageUp)) TCar::ReplayNextLapAll();
    if (platform::KeyHit(kKeyPageDown)) TCar::ReplayPreviousLapAll();
}

// While driving, the cars move before their replay data and the ghost are updated, and the track
// comes last. A replay skips both TCar::UpdateAll and track.Update, so the race itself stands
// still.
void ModeWork(TTrack& track) {
    switch (track.mode) {
        case kModeEditing:
        case kModePaused:
        case kModePitStopMenu:
        case kModeEditorMenu:
            track.Update();
            break;
        case kModeDriving:
            TCar::UpdateAll();
            TCar::UpdateReplayDataAll();
            TCar::GhostStep();
            track.Update();
            break;
        case kModeReplay:
            TCar::UpdateInfoAlphaAll();
            ReplayControls();
            break;
        default:
            break;
    }
}

// One simulation step; false when it ended the session.
bool RunStep(TTrack& track) {
    ModeWork(track);
    // The editor's session ends only by its exit button, whatever its test
    // drives leave of the cars.
    if (track.editing != 1 && TCar::ParadeLapComplete() != 0) {
        track.Quit();
        return false;
    }
    if (core::ProcessEvents() == 1) return false;
    // A handler may have ended the session without asking the loop to stop.
    if (!Race().CurrentTrack || Race().CurrentTrack->mode == kModeNoSession) return false;
    // The test above has to come first: track refers to the object a handler may have released.
    track.CheckInput();
    track.UpdateCameraScroll();
    UpdateRadio();
    return true;
}

// Real time beyond the catch-up bound is dropped, and the game clock is
// moved on by the same amount so that the race does not count it.
void BoundCatchUp(TrackLoopState& loop, int interval) {
    // With an interval of 10 the bound is 100: an accumulator of 130 loses 30. GameTime was
    // already computed for this frame, so it is corrected directly; StartTime moves too, or the
    // next frame's now - StartTime would bring the 30 back.
    const int most = kMaxStepsPerFrame * interval;
    if (loop.StepAccumulator <= most) return;
    const int dropped = loop.StepAccumulator - most;
    loop.StepAccumulator = most;
    core::AppState& app = core::App();
    app.StartTime += dropped;
    app.GameTime -= dropped;
}

void CountFrame(TrackLoopState& loop) {
    const int now = platform::Millisecs();
    // DrawTrackFrame counts its own frame after this call, so the frame that closes a period
    // belongs to the next one.
    if (now > loop.FpsTime + 1000) {
        loop.FpsTime = now;
        loop.FpsShown = loop.FpsFrames;
        loop.FpsFrames = 0;
    }
}

void ToolkitPass() {
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    toolkit::zim_RefreshGUI();
    platform::PollSystem();
}

// Paused and replay pictures use a fixed tween of 1, because the leftover time changes from frame
// to frame and would make a still scene shift.
void DrawSession(TTrack& track, float tween) {
    switch (track.mode) {
        case kModeEditing:
            track.Draw(tween);
            track.DrawMiniMap();
            break;
        case kModeDriving:
            track.Draw(tween);
            TCar::DrawAll(tween);
            track.DrawMiniMap();
            track.DrawInfo();
            break;
        case kModeReplay:
            track.Draw(1);
            TCar::DrawAll(1);
            track.DrawReplayInfo();
            break;
        case kModePaused:
        case kModePitStopMenu:
            track.Draw(1);
            TCar::DrawAll(1);
            track.DrawMiniMap();
            track.DrawInfo();
            if (track.mode == kModePaused) ToolkitPass();
            break;
        case kModeEditorMenu:
            track.Draw(tween);
            ToolkitPass();
            break;
        default:
            break;
    }
}

}  // namespace

TrackLoopState& TrackLoop() {
    static TrackLoopState state;
    return state;
}

void RestartFrameClock() {
    core::App().LastFrameTime = platform::Millisecs();
    TrackLoop().StepAccumulator = 0;
}

bool RunTrackFrame() {
    core::AppState& app = core::App();
    TrackLoopState& loop = TrackLoop();
    // Dereferenced without a test, so a current track is a precondition; RunTrackLoop checks it
    // before each call.
    TTrack& track = *Race().CurrentTrack;
    platform::SetChannelVolume(app.MusicChannel, 0);
    // The keys of this frame; a request to close the window is dropped; a
    // session ends through its own controls.
    platform::PollSystem();
    platform::WindowCloseRequested();
    const int now = platform::Millisecs();
    // Set once per frame and not per step, so catch-up steps do not each get a later time from
    // here.
    app.GameTime = now - app.StartTime;
    loop.FrameElapsed = now - app.LastFrameTime;
    app.LastFrameTime = now;
    loop.StepAccumulator += loop.FrameElapsed;
    // An interval of zero would never drain the accumulator and would divide by zero in the tween.
    const int interval = app.UpdateInterval > 0 ? app.UpdateInterval : 1;
    BoundCatchUp(loop, interval);
    loop.StepsLastFrame = 0;
    while (loop.StepAccumulator >= interval) {
        if (!RunStep(track)) return false;
        ++loop.StepsLastFrame;
        // Tested after the step, so a step that switches to replay also ends the catch-up. Leaving
        // interval - 1 makes the next step due after one more millisecond: with an interval of 10,
        // 9 + 1 reaches 10.
        if (track.mode == kModeReplay) {
            // A replay advances exactly one step per frame.
            loop.StepAccumulator = interval - 1;
            break;
        }
        loop.StepAccumulator -= interval;
    }
    // Less than one whole step is left here, so the tween stays below 1: 23 ms at an interval of
    // 10 runs two steps and leaves 3, giving 0.3.
    loop.LastTween = static_cast<float>(loop.StepAccumulator) / static_cast<float>(interval);
    DrawTrackFrame(loop.LastTween);
    if (loop.after_frame) loop.after_frame();
    return true;
}

int RunTrackLoop() {
    RestartFrameClock();
    while (Race().CurrentTrack && RunTrackFrame()) {
    }
    return 0;
}

// Works without a current track too: the screen is cleared and the messages are still drawn and
// presented.
void DrawTrackFrame(float tween) {
    TrackLoopState& loop = TrackLoop();
    const core::AppState& app = core::App();
    CountFrame(loop);
    platform::Cls();
    core::SetDrawing(255, 255, 255, 1.0f);
    if (TTrack* track = Race().CurrentTrack.get()) DrawSession(*track, tween);
    core::TScreenMessage::DrawAll();
    if (app.debug != 0) {
        core::SetDrawing(255, 255, 255, 1.0f);
        platform::SetScale(1, 1);
        app.FontMedium.DrawText("Fps: " + std::to_string(loop.FpsShown), float(app.screenw / 2 - 50),
                                float(app.screenh - 30));
    }
    ++loop.FpsFrames;
    platform::Flip(loop.display_sync);
}

}  // namespace race
