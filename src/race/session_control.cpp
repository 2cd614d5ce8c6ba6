// The track's per-step logic outside the cars: the keys, the switches
// between driving, pause, replay and the pit-stop menu, and quitting.
#include "race/session_control.hpp"

#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "platform/clock.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/car_targets.hpp"
#include "race/controls.hpp"
#include "race/race_state.hpp"
#include "race/session_hooks.hpp"
#include "race/speed_factor.hpp"
#include "race/track.hpp"
#include "support/log.hpp"
#include "toolkit/gui_functions.hpp"

namespace race {

namespace {

constexpr int kKeyE = 69;
constexpr int kKeyR = 82;
// First of eight consecutive codes, 49 to 56, that CheckEditingKeys steps through.
constexpr int kKey1 = 49;
constexpr int kKeyM = 77;
constexpr int kKeyT = 84;
constexpr int kKeyO = 79;
constexpr int kKeyW = 87;
constexpr int kKeyF = 70;
constexpr int kKeyD = 68;
constexpr float kJoyCentre = 0.25f;
// Taken off per update at speed factor 1, so a fade from 1.0 lasts about 200 updates.
constexpr float kLightsFade = 0.005f;

// The game clock again after StartTime moved.
void RereadGameTime() {
    core::AppState& app = core::App();
    app.GameTime = platform::Millisecs() - app.StartTime;
}

// Takes the time since start out of the race clock.
void TakeOutTimeSince(int start) {
    // Moving StartTime forward by the time spent away makes the game clock resume where it
    // stopped. With start 12000 and GameTime 15000, StartTime gains 3000 and GameTime reads about
    // 12000 again.
    core::AppState& app = core::App();
    app.StartTime += app.GameTime - start;
    RereadGameTime();
}

void EnterEditing(TTrack& track) {
    track.mode = kModeEditing;
    platform::ShowMouse();
    track.scale = 1.0f;
}

// A debug key that fills a gauge when it is low and empties it otherwise.
void ToggleGauge(double& value) {
    // 90 becomes 100, while 90.5 becomes 0, so pressing repeatedly swaps between full and empty.
    value = value <= 90 ? 100 : 0;
}

void DebugKeys() {
    RaceState& race = Race();
    const bool ctrl = platform::KeyDown(kKeyLeftControl);
    // Read whether or not Ctrl is down, so a plain M is used up now and cannot switch debug later
    // when Ctrl is pressed.
    const int m = platform::KeyHit(kKeyM);
    if (ctrl && m != 0) core::App().debug = core::App().debug != 0 ? 0 : 1;
    if (core::App().debug == 0) return;
    // All five hits are collected before the Ctrl test for the same reason: a key pressed alone
    // must not take effect in a later step.
    const int t = platform::KeyHit(kKeyT);
    const int o = platform::KeyHit(kKeyO);
    const int w = platform::KeyHit(kKeyW);
    const int f = platform::KeyHit(kKeyF);
    const int d = platform::KeyHit(kKeyD);
    if (!ctrl) return;
    if (t != 0) race.ShowCarInfo = race.ShowCarInfo != 0 ? 0 : 1;
    if (o != 0) race.ShowObjects = race.ShowObjects != 0 ? 0 : 1;
    // The display switches above work without a player's car; the gauges below need one.
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    if (!player) return;
    if (w != 0) ToggleGauge(player->tyrewear);
    if (f != 0) ToggleGauge(player->fuel);
    if (d != 0) ToggleGauge(player->damage);
}

void CheckEditingKeys(TTrack& track) {
    if (platform::KeyHit(kKeyE) != 0) {
        // A test drive never inherits the last one's empty tank or damage.
        ResetCarsForTestDrive();
        track.mode = kModeDriving;
        platform::HideMouse();
        platform::FlushMouse();
    }
    if (platform::KeyHit(kKeyR) != 0) track.currentrot = 0;
    for (int key = 0; key < 8; ++key) {
        // Each digit selects one bit: 1 gives 1, 4 gives 8 and 8 gives 128.
        if (platform::KeyHit(kKey1 + key) != 0) track.obgrid = 1 << key;
    }
}

void CheckDrivingKeys(TTrack& track) {
    // The hit is read before the editing test, so E pressed in a normal race is used up without
    // effect.
    if (platform::KeyHit(kKeyE) != 0 && track.editing == 1) {
        EnterEditing(track);
        platform::FlushMouse();
    }
    // A test drive has no pause: the same keys lead back to the editor.
    if (PauseOrEscapeHit()) {
        if (track.editing == 1) {
            EnterEditing(track);
        } else {
            track.Pause();
        }
    }
    DebugKeys();
}

void CheckReplayKeys(TTrack& track) {
    if (!PauseOrEscapeHit()) return;
    // Replay() leaves the mode at driving. An unfinished race is then set back to paused here, so
    // that ending the pause takes the whole absence out of the clock.
    track.Replay();
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    if (player && player->RaceIsOver() == 0) track.mode = kModePaused;
}

// Replay is dimmed on the grid, where no frames have been recorded yet. In qualifying the quit
// button skips the remaining time instead.
void SetPausePanel(const TTrack& track) {
    core::GadgetHandles& g = core::Gadgets();
    if (g.pan_racepaused_btn_replay) {
        const bool replayable = track.racestatus != kRaceOnGrid;
        g.pan_racepaused_btn_replay->gAlpha = replayable ? 1.0f : 0.5f;
    }
    if (g.pan_racepaused_btn_quit) {
        g.pan_racepaused_btn_quit->SetText(track.racestatus == kRaceQualifying ? "Skip Time" : "Quit");
    }
}

void EnterReplay(TTrack& track) {
    SessionControlState& control = SessionControl();
    Race().ReplayDriverId = core::Career().PlayerId;
    // Read before the mode changes on the next line; afterwards the pause could no longer be told
    // apart.
    control.ReplayFromPause = track.mode == kModePaused;
    track.mode = kModeReplay;
    control.ReplayStart = core::App().GameTime;
    // The order matters: hold the true state, put the cursors on the first frame, then move the
    // cars there.
    TCar::HoldRaceStateAll();
    TCar::ResetReplayFramesAll();
    TCar::ReplayFrameAll();
}

void LeaveReplay(TTrack& track) {
    SessionControlState& control = SessionControl();
    track.mode = kModeDriving;
    // The cars first jump to their last recorded frame, then the exact held state is laid over it.
    // Restoring first would leave them with the rounded frame values.
    TCar::LastReplayFrameAll();
    TCar::ReplayFrameAll();
    // Watching never changes the race: the cars go back exactly as they
    // were, fractions, running order and targets included.
    TCar::RestoreRaceStateAll();
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    // An unfinished race goes back into the pause, whose end takes out the
    // whole time since the pause began.
    if (player && player->RaceIsOver() != 0) {
        // A replay opened from the pause counts from the pause's start, because that earlier
        // stretch has not been taken out yet. One opened straight from driving counts from its own
        // start.
        TakeOutTimeSince(control.ReplayFromPause ? control.PauseStart : control.ReplayStart);
    }
}

}  // namespace

SessionControlState& SessionControl() {
    static SessionControlState state;
    return state;
}

bool PauseOrEscapeHit() {
    // Both calls are made before either result is tested; joining them with || would skip the
    // Escape read whenever pause was hit.
    const int pause = ControlHit(kControlPause);
    const int escape = platform::KeyHit(kKeyEscape);
    return pause != 0 || escape != 0;
}

// Reads the keys that belong to the current mode. A mode changed here is not handled again until
// the next call.
int TTrack::CheckInput() {
    switch (mode) {
        case kModeEditing:
            CheckEditingKeys(*this);
            break;
        case kModeDriving:
            CheckDrivingKeys(*this);
            break;
        case kModeReplay:
            CheckReplayKeys(*this);
            break;
        case kModePaused:
            // While the options screen is open the keys are not read here, so Escape there does
            // not end the pause.
            if (toolkit::zim_GetScreenName() != "screen_options" && PauseOrEscapeHit()) Pause();
            break;
        default:
            break;
    }
    if (ControlDown(kControlInfo) != 0) TCar::ResetMiniInfoAlphaAll(2.0f);
    // Worked out after the keys because entering the editor sets the scale back to 1.
    tilesize = mastertilesize * scale;
    return 0;
}

// One method for both directions: called while paused it resumes, otherwise it pauses. PauseStart
// is set on the way in and spent on the way out.
int TTrack::Pause() {
    support::LogMessage("Pause");
    SessionControlState& control = SessionControl();
    SetPausePanel(*this);
    if (mode == kModePaused) {
        mode = kModeDriving;
        TCar::PauseSound(0);
        TakeOutTimeSince(control.PauseStart);
    } else {
        toolkit::zim_SetScreen("screen_racepaused", 1);
        mode = kModePaused;
        TCar::PauseSound(1);
        control.PauseStart = core::App().GameTime;
    }
    // Clears the press that caused the switch, so the new mode does not act on it too.
    platform::FlushKeys();
    return 0;
}

// Also a toggle. Leaving ends in driving mode, and CheckReplayKeys decides whether to return to
// the pause.
int TTrack::Replay() {
    if (mode == kModeReplay) {
        LeaveReplay(*this);
    } else {
        EnterReplay(*this);
    }
    platform::FlushKeys();
    return 0;
}

// Opening the menu stops the clock and resets its choices; the second call resumes and applies the
// tyre choice. Choice 1, the default, changes nothing, 2 fits dry tyres and 3 wet ones.
int TTrack::PitStop() {
    support::LogMessage("PitStop");
    SessionControlState& control = SessionControl();
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    if (mode == kModePitStopMenu) {
        mode = kModeDriving;
        TCar::PauseSound(0);
        TakeOutTimeSince(control.PitStopStart);
        if (player && pitstop_tyre == 2) player->ChangeTyre(kDryTyres);
        if (player && pitstop_tyre == 3) player->ChangeTyre(kWetTyres);
    } else {
        mode = kModePitStopMenu;
        TCar::PauseSound(1);
        control.PitStopStart = core::App().GameTime;
        pitstop_op = 1;
        // Starts from the fuel already in the car, or 0 when the player has no car.
        pitstop_fuel = player ? static_cast<float>(player->fuel) : 0.0f;
        pitstop_tyre = 1;
    }
    platform::FlushKeys();
    return 0;
}

// Asks with the text that fits the session. Any other race status shows no box and returns 0.
int TTrack::ButtonQuit() {
    switch (racestatus) {
        case kRaceOnGrid:
        case kRaceRunning:
            return core::ShowMessageBox("CMESSAGE_QUITRACE", 1);
        case kRacePractice:
            return core::ShowMessageBox("CMESSAGE_QUITPRACTICE", 1);
        case kRaceQualifying:
            return core::ShowMessageBox("CMESSAGE_QUITQUALIFYING", 1);
        default:
            return 0;
    }
}

// Runs the part of the step that depends on the mode, then the joystick latch and the lights'
// fade, which run in every mode.
int TTrack::Update() {
    UpdateTrackScale();
    switch (mode) {
        case kModeEditing:
            if (PauseOrEscapeHit()) {
                mode = kModeEditorMenu;
                platform::HideMouse();
                platform::FlushMouse();
                CallHook(Hooks().show_editor_screen);
            }
            // Still runs in the step that has just opened the editor menu.
            EditorStep();
            break;
        case kModeEditorMenu:
            if (PauseOrEscapeHit()) {
                mode = kModeEditing;
                platform::ShowMouse();
                platform::FlushMouse();
            }
            break;
        case kModePitStopMenu:
            PitStopMenuStep(*this);
            break;
        case kModeDriving:
            UpdateStartLights();
            if (TWeather* weather = Race().Weather.get()) weather->Update();
            break;
        default:
            break;
    }
    SessionControlState& control = SessionControl();
    const float jx = platform::JoyX();
    const float jy = platform::JoyY();
    // Both axes must be strictly inside -0.25 to 0.25 before the pit-stop menu may take another
    // push.
    if (jx > -kJoyCentre && jx < kJoyCentre && jy > -kJoyCentre && jy < kJoyCentre) control.JoyLatch = 1;
    if (lightsalpha > 0) lightsalpha -= kLightsFade * GetSpeedFactor();
    return 0;
}

}  // namespace race
