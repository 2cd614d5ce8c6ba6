/*
 * Prepares the shared track and the car list for practice, qualifying, a race or the circuit
 * editor, then hands control to the track loop. The driving sessions create their cars and set the
 * track's mode, status and laps first, then go through RunSession, which loads the circuit and
 * either runs the loop or takes the preparation back. The editor enters the loop directly. Where
 * teams and drivers are reread, that comes before the cars are created, because each car is handed
 * a driver from the current list.
 */
#include "race/session_starters.hpp"

#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/sort_list.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "core/tuning.hpp"
#include "platform/audio.hpp"
#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/session_hooks.hpp"
#include "race/track.hpp"
#include "race/track_loop.hpp"

namespace race {

namespace {

constexpr int kPracticeLaps = 5;
constexpr int kQualifyingLaps = 100;
constexpr int kQualifyingDay = 6;
constexpr int kRaceDay = 7;
constexpr int kEditorLaps = 1000;
constexpr int kEditorDriverId = 1;

// True on one day of a whole career, which limits the introductory messages to the first week of
// the first year.
bool FirstWeekOfCareer(int day) {
    const core::CareerState& career = core::Career();
    return career.week == 1 && career.day == day && career.year == 1;
}

void SilenceMusic() {
    platform::SetChannelVolume(core::App().MusicChannel, 0);
}

void RereadWorld() {
    career::TTeam::SelectAll();
    career::TDriver::SelectAll();
}

// The seated drivers in the driver list's order, the player's car human.
void CreateSeatedCars() {
    if (!career::TDriver::list) return;
    for (const auto& driver : *career::TDriver::list) {
        // A team number of zero or less means that the driver has no seat, so no car is made.
        if (driver->team <= 0) continue;
        TCar::Create(driver->id == core::Career().PlayerId ? 1 : 0, driver, "");
    }
}

// Serves only the error message. An empty name with id 7 gives "Track_7.trk", and "Oval" in a
// quick race gives "Tracks/Oval.trk".
std::string CircuitFileName(const std::string& name, int id) {
    const std::string file = (name.empty() ? "Track_" + std::to_string(id) : name) + ".trk";
    return core::Career().QuickRace != 0 ? "Tracks/" + file : file;
}

// Loads the circuit and runs the session on it. A circuit that cannot be
// read starts nothing: the cars go and the player is told, on the screen
// that was showing.
bool RunSession(TTrack& track, const std::string& name, int id) {
    // The callers have already created cars and set a driving mode, so a failed load has to undo
    // both before the message is shown.
    if (!track.LoadTrack(name, id)) {
        TCar::ClearAll();
        track.mode = kModeNoSession;
        core::ShowMessageBox("CMESSAGE_TRACKUNREADABLE", 0, CircuitFileName(name, id));
        return false;
    }
    RunTrackLoop();
    return true;
}

}  // namespace

int StartPractice() {
    const toolkit::zim_TButton* practice = core::Gadgets().btn_Practice;
    // A faded button means that practice is not available now. A button that does not exist blocks
    // nothing.
    if (practice && practice->gAlpha < 1.0f) {
        core::ShowMessageBox("CMESSAGE_NOTIME", 0);
        return 0;
    }
    SilenceMusic();
    if (career::TDriver::list) {
        for (const auto& driver : *career::TDriver::list) {
            // Practice uses the driver list as it stands, without rereading it, and makes a car
            // for the player only.
            if (driver->id == core::Career().PlayerId) TCar::Create(1, driver, "");
        }
    }
    TTrack& track = *Race().CurrentTrack;
    track.mode = kModeDriving;
    track.racestatus = kRacePractice;
    track.totallaps = kPracticeLaps;
    // The empty name leaves the week number to pick the circuit. The hook runs after the loop has
    // returned, and not at all when the circuit could not be loaded.
    if (RunSession(track, "", core::Career().week)) CallHook(Hooks().disable_daily_actions);
    return 0;
}

int StartQualifying() {
    if (FirstWeekOfCareer(kQualifyingDay)) core::ShowMessageBox("CMESSAGE_FIRSTQUALIFY", 0);
    SilenceMusic();
    RereadWorld();
    CreateSeatedCars();
    // The shuffle comes after the cars are created, so it decides qualifyorder but not the order
    // in which the cars were made.
    career::TDriver::sortmode = career::kDriverSortRandom;
    career::SortList(career::TDriver::list);
    int order = 1;
    for (const auto& driver : *career::TDriver::list) {
        // The counter moves on only for drivers with a car, so the order has no gaps: if the
        // second driver has no seat, the third gets 2.
        if (const TCar::Ref car = TCar::SelectByDriverId(driver->id)) car->qualifyorder = order++;
    }
    TTrack& track = *Race().CurrentTrack;
    track.mode = kModeDriving;
    track.racestatus = kRaceQualifying;
    track.totallaps = kQualifyingLaps;
    track.timelimit = static_cast<int>(core::RaceTuning().qualifyingtime);
    RunSession(track, "", core::Career().week);
    return 0;
}

int StartRace(const std::string& trackfile) {
    const core::CareerState& career = core::Career();
    if (career.PlayerId == career::kPlayerDriverId && FirstWeekOfCareer(kRaceDay)) {
        core::ShowMessageBox("CMESSAGE_FIRSTRACE", 0);
    }
    SilenceMusic();
    RereadWorld();
    const bool quick = career.QuickRace != 0;
    // Here the sort must come before CreateSeatedCars, since the cars are created in the list's
    // order and the grid follows from it.
    career::TDriver::sortmode = quick ? career::kDriverSortRandom : career::kDriverSortQualifying;
    career::SortList(career::TDriver::list);
    CreateSeatedCars();
    TTrack& track = *Race().CurrentTrack;
    track.mode = kModeDriving;
    // The race starts waiting on the grid. TTrack::UpdateStartLights later changes the status to
    // running.
    track.racestatus = kRaceOnGrid;
    track.totallaps = core::Options().laps;
    // A quick race belongs to no calendar week: only a circuit named as a
    // career circuit gets that circuit's records.
    if (RunSession(track, trackfile, quick ? 0 : career.week)) CallHook(Hooks().disable_daily_actions);
    return 0;
}

int StartTrackEditor() {
    SilenceMusic();
    core::CareerState& career = core::Career();
    // Set before CreateSeatedCars, which makes the car of the driver with this id the human one.
    career.PlayerId = kEditorDriverId;
    support::TSQLiter& db = core::App().Database;
    // The database has to be open before the SelectAll calls below can read the world from it.
    db.Open("Database/KVTA.db");
    // SQLite then no longer waits for writes to reach the disk, which is faster but can damage the
    // file if the power fails.
    db.Query("PRAGMA synchronous = OFF;");
    career::TNation::SelectAll();
    RereadWorld();
    CreateSeatedCars();
    TTrack& track = *Race().CurrentTrack;
    track.mode = kModeEditorMenu;
    // With the status already running, the start lights do nothing in the editor.
    track.racestatus = kRaceRunning;
    track.editing = 1;
    track.scale = 1.0f;
    platform::SetScale(1, 1);
    track.totallaps = kEditorLaps;
    if (Race().Weather) Race().Weather->StopWeather();
    platform::ShowMouse();
    platform::FlushMouse();
    if (toolkit::zim_TTextField* name = core::Gadgets().pan_editorsavetrack_txt_name)
        name->SetText("NewTrack");
    CallHook(Hooks().show_editor_screen);
    // RunSession is bypassed because the editor works on the circuit the track already holds, so
    // none is loaded here.
    RunTrackLoop();
    return 0;
}

}  // namespace race
