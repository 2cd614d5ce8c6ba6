/*
 * Shows the options panel and carries changes from its gadgets into core::Options. The setters
 * store one value and then call SetUpPanel_Options, which applies the volumes and, in a paused
 * session, the race length and track scale, before it fills the gadgets from the options. Opening
 * the screen notes where to return and how long a paused race was; Cancel reloads the stored
 * options and restores that length, while Proceed saves. SetUpScreen_Options therefore has to run
 * before either closing button.
 */
#include "frontend/options_screen.hpp"

#include <algorithm>
#include <cmath>

#include "career/options_table.hpp"
#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "platform/audio.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/controls.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/gui_functions.hpp"

namespace frontend {

namespace {

constexpr int kShortestRace = 5;
constexpr int kLapStep = 5;

// Gives the current track if it is paused, otherwise null, so callers test pause and existence at
// once.
race::TTrack* PausedSession() {
    race::TTrack* track = race::Race().CurrentTrack.get();
    return track && track->mode == race::kModePaused ? track : nullptr;
}

// Only a race is as long as the laps option: practice and qualifying have
// lengths of their own.
race::TTrack* PausedRace() {
    race::TTrack* track = PausedSession();
    if (!track) return nullptr;
    return track->racestatus == race::kRaceOnGrid || track->racestatus == race::kRaceRunning ? track
                                                                                             : nullptr;
}

int MostLapsComplete() {
    int most = 0;
    if (race::TCar::list && !race::TCar::list->empty()) {
        // The whole list is searched, so the result does not depend on the order of the cars. A
        // null or empty list gives 0.
        most = race::TCar::list->front()->lapscomplete;
        for (const race::TCar::Ref& car : *race::TCar::list) most = std::max(most, car->lapscomplete);
    }
    return most;
}

// Once a car has taken the flag the race's length is settled: another lap
// would send the finishers round again.
bool SomeoneFinished(const race::TTrack& track) {
    return track.racestatus == race::kRaceRunning && MostLapsComplete() >= track.totallaps;
}

// A paused race takes the new length, but never ends before the lap being
// driven.
void ApplyLapsToPausedRace() {
    race::TTrack* track = PausedRace();
    // This test has to come before the assignment below, because it compares the laps driven with
    // the old length.
    if (!track || SomeoneFinished(*track)) return;
    const int most = MostLapsComplete();
    const int laps = core::Options().laps;
    // With 12 laps complete, an option of 20 gives 20, while 10 or 12 gives 13.
    track->totallaps = laps > most ? laps : most + 1;
}

void ApplyVolumes() {
    const core::OptionsState& o = core::Options();
    platform::SetChannelVolume(core::App().FxChannel, o.volfx);
    // Music is silent while a session is paused, but the option keeps its value, so the slider
    // still shows it.
    platform::SetChannelVolume(core::App().MusicChannel, PausedSession() ? 0.0f : o.volmusic);
}

int VolumeStep(float volume) {
    // Tenths are inexact as floats and a product can land just under a whole number; rounding
    // keeps 0.7 at step 7 where a plain cast might give 6.
    return int(std::lround(volume * 10.0f));
}

void SetLabel(toolkit::zim_TLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetBox(toolkit::zim_TCheckBox* box, int state) {
    if (box) box->SetState(state);
}

void ShowSliders(core::GadgetHandles& g) {
    const core::OptionsState& o = core::Options();
    // Steps 0 to 11 stand for 5 to 60 laps: 20 laps is (20 - 5) / 5 = step 3, and
    // SetLapsFromSlider turns 3 back into 20. A count between steps is shown at the lower one, 22
    // as step 3.
    core::SetUpSlider(g.pan_options_sld_laps, 0, 11, (o.laps - kShortestRace) / kLapStep, 1);
    core::SetUpSlider(g.pan_options_sld_view, 1, 5, o.view, 1);
    SetBox(g.pan_options_chk_radio, o.radio);
    SetBox(g.pan_options_chk_map, o.map);
    SetBox(g.pan_options_chk_fuel, o.fuel);
    SetBox(g.pan_options_chk_damage, o.damage);
    SetBox(g.pan_options_chk_tyres, o.tyres);
    SetBox(g.pan_options_chk_fullscreen, core::App().fullscreen);
    core::SetUpSlider(g.pan_options_sld_volumefx, 0, 10, VolumeStep(o.volfx), 1);
    core::SetUpSlider(g.pan_options_sld_volumemusic, 0, 10, VolumeStep(o.volmusic), 1);
}

std::string Percent(toolkit::zim_TSlider* slider) {
    // Reads the slider and not the option, so the sliders have to be set before the labels. Step 7
    // reads "70%".
    return slider ? std::to_string(slider->GetValue() * 10) + "%" : std::string();
}

void ShowLabels(core::GadgetHandles& g) {
    SetLabel(g.pan_options_lbl_lap, std::to_string(core::Options().laps));
    SetLabel(g.pan_options_lbl_view, GetViewLabel());
    SetLabel(g.pan_options_lbl_volumefx, Percent(g.pan_options_sld_volumefx));
    SetLabel(g.pan_options_lbl_volumemusic, Percent(g.pan_options_sld_volumemusic));
}

void ShowDifficulty(core::GadgetHandles& g) {
    toolkit::zim_TButton* buttons[] = {g.pan_options_btn_easy, g.pan_options_btn_normal,
                                       g.pan_options_btn_hard};
    for (toolkit::zim_TButton* button : buttons) {
        if (button) button->gAlpha = 0.5f;
    }
    const int difficulty = core::Options().difficulty;
    // All three buttons are dimmed first, so a difficulty outside 1 to 3 leaves none highlighted.
    if (difficulty >= 1 && difficulty <= 3 && buttons[difficulty - 1]) buttons[difficulty - 1]->gAlpha = 1.0f;
}

void ShowControls(core::GadgetHandles& g) {
    toolkit::zim_TButton* buttons[] = {g.pan_options_btn_left,  g.pan_options_btn_right,
                                       g.pan_options_btn_up,    g.pan_options_btn_down,
                                       g.pan_options_btn_pause, g.pan_options_btn_info};
    for (int slot = 0; slot < 6; ++slot) {
        if (buttons[slot]) buttons[slot]->SetText(race::GetControlName(slot));
    }
}

void ShowHeader(bool shown) {
    core::GadgetHandles& g = core::Gadgets();
    // The casts give the list a single element type, as the gadgets are of different classes.
    for (toolkit::zim_TGadget* gadget : {static_cast<toolkit::zim_TGadget*>(g.btn_HeaderQuit),
                                         static_cast<toolkit::zim_TGadget*>(g.btn_HeaderOptions),
                                         static_cast<toolkit::zim_TGadget*>(g.pan_header_prg_title)}) {
        if (!gadget) continue;
        if (shown)
            gadget->Show();
        else
            gadget->Hide();
    }
}

// The paused session reads the pause and Escape keys only once the options
// screen has gone; a press made on the options screen must not resume it.
void ForgetKeysOfTheOptionsScreen() {
    if (PausedSession()) platform::FlushKeys();
}

bool FirstDayOfNewCareer() {
    const core::CareerState& c = core::Career();
    return c.year == 1 && c.day == 1 && c.week == 1;
}

}  // namespace

OptionsScreenState& OptionsScreen() {
    static OptionsScreenState state;
    return state;
}

int SetUpScreen_Options() {
    OptionsScreenState& s = OptionsScreen();
    // Has to be read before the screen changes, or the closing buttons would lead back to the
    // options screen itself.
    s.OptionsReturnScreen = toolkit::zim_GetScreenName();
    race::TTrack* race = PausedRace();
    // Noted before the panel is set up, since that step can already change the race's length. -1
    // means there is nothing to restore.
    s.pausedRaceLaps = race ? race->totallaps : -1;
    toolkit::zim_SetScreen("screen_options", 1);
    ShowHeader(false);
    if (core::Gadgets().btn_OpCancel) core::Gadgets().btn_OpCancel->Show();
    // Loaded before the panel is set up, because the panel shows and applies whatever
    // core::Options holds.
    career::LoadOptions();
    SetUpPanel_Options();
    return 0;
}

int SetUpPanel_Options() {
    support::LogMessage("SetUpPanel_Options");
    ApplyVolumes();
    if (race::TTrack* track = PausedSession()) {
        // The length applies to a race alone, so this call checks again and leaves practice and
        // qualifying as they are; the track scale is updated for any paused session.
        ApplyLapsToPausedRace();
        track->UpdateTrackScale();
    }
    core::GadgetHandles& g = core::Gadgets();
    ShowSliders(g);
    ShowLabels(g);
    ShowDifficulty(g);
    ShowControls(g);
    return 0;
}

std::string GetViewLabel() {
    static const char* const kNames[] = {"Very Low", "Low", "Medium", "High", "Very High"};
    const int view = core::Options().view;
    // The names are looked up as locale keys. A view outside 1 to 5 is shown as its bare number.
    if (view >= 1 && view <= 5) return support::GetLocaleText(kNames[view - 1]);
    return std::to_string(view);
}

int ButtonOptionsCancel() {
    OptionsScreenState& s = OptionsScreen();
    ShowHeader(true);
    career::LoadOptions();
    // Slider moves reach the paused race at once, so reloading the options does not undo them; the
    // noted length has to be put back as well.
    if (race::TTrack* race = PausedRace(); race && s.pausedRaceLaps >= 0) race->totallaps = s.pausedRaceLaps;
    // Cleared so that a later cancel cannot give this length to another race.
    s.pausedRaceLaps = -1;
    ForgetKeysOfTheOptionsScreen();
    toolkit::zim_SetScreen(s.OptionsReturnScreen, 1);
    return 0;
}

int ButtonOptionsProceed() {
    OptionsScreenState& s = OptionsScreen();
    ShowHeader(true);
    // Saving is all that is needed here, as the paused race already has the new length from the
    // panel's last refresh.
    career::SaveOptions();
    s.pausedRaceLaps = -1;
    ForgetKeysOfTheOptionsScreen();
    toolkit::zim_SetScreen(s.OptionsReturnScreen, 1);
    // The box opens after the return to the home screen, and the flag keeps it to one showing as
    // long as this state lives.
    if (s.WelcomeShown == 0 && s.OptionsReturnScreen == "screen_home" && FirstDayOfNewCareer()) {
        core::ShowMessageBox("CMESSAGE_WELCOME", 0);
        s.WelcomeShown = 1;
    }
    return 0;
}

int SetDifficulty(int difficulty) {
    core::Options().difficulty = difficulty;
    return SetUpPanel_Options();
}

int BindControl(int slot) {
    // Slots 0 to 5 are left, right, up, down, pause and info, the order in which ShowControls
    // labels the buttons.
    core::Options().ControlKeys.at(std::size_t(slot)) = race::WaitForControl();
    // Flushed straight after the choice, so the key just bound is not left waiting to act as an
    // ordinary press.
    platform::FlushKeys();
    return SetUpPanel_Options();
}

int SetLapsFromSlider(int value) {
    core::Options().laps = value * kLapStep + kShortestRace;
    return SetUpPanel_Options();
}

int SetViewFromSlider(int value) {
    core::Options().view = value;
    return SetUpPanel_Options();
}

int SetFxVolumeFromSlider(int value) {
    // Ten steps cover the range from 0 to 1, so step 7 is stored as 0.7; VolumeStep is the way
    // back.
    core::Options().volfx = float(value) / 10.0f;
    return SetUpPanel_Options();
}

int SetMusicVolumeFromSlider(int value) {
    core::Options().volmusic = float(value) / 10.0f;
    return SetUpPanel_Options();
}

}  // namespace frontend
