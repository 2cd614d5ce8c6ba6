/*
 * Ties the core's start-up hooks and event dispatcher to the handlers of the front end and the
 * race. WireStartup comes first and stores callbacks; one of them, wire_interface, later calls
 * WireInterface, which needs the gadget handles filled in. WireInterface registers its rows group
 * by group, and a row joins a gadget to a small lambda that calls a screen function or changes
 * shared state such as the options or the current track. Handlers that act on a session look it up
 * when they run, because the session can be replaced or absent by then.
 */
#include "frontend/interface_wiring.hpp"

#include "core/app_state.hpp"
#include "core/dispatch.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/key_names.hpp"
#include "core/menu_loop.hpp"
#include "core/run_game.hpp"
#include "frontend/career_wiring.hpp"
#include "frontend/editor_screen.hpp"
#include "frontend/help_page.hpp"
#include "frontend/online_leaderboard.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/quick_race.hpp"
#include "frontend/title_screen.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "race/controls.hpp"
#include "race/particle.hpp"
#include "race/pit_radio.hpp"
#include "race/race_state.hpp"
#include "race/session_hooks.hpp"
#include "race/session_starters.hpp"
#include "race/track.hpp"

namespace frontend {

namespace {

// The option boxes that only set a value; the options screen stores them.
void WireOptionBoxes(core::GadgetHandles& g) {
    // The handler copies the box pointer but refers to the option field itself, so the object
    // behind core::Options() has to stay in place as long as the rows are registered.
    const auto tick = [](toolkit::zim_TCheckBox* box, int& option) {
        core::OnValue(box, [box, &option](int&) { option = box->GetState(); });
    };
    core::OptionsState& options = core::Options();
    tick(g.pan_options_chk_radio, options.radio);
    tick(g.pan_options_chk_map, options.map);
    tick(g.pan_options_chk_fuel, options.fuel);
    tick(g.pan_options_chk_damage, options.damage);
    tick(g.pan_options_chk_tyres, options.tyres);
    toolkit::zim_TCheckBox* full = g.pan_options_chk_fullscreen;
    core::OnValue(full, [full](int&) {
        // The flag is stored before the graphics call because that call takes its mode from it.
        core::App().fullscreen = full->GetState();
        core::SetGraphics(core::App().fullscreen);
    });
}

// Puts the current track into editing mode. Levels 1 to 7 open that stage of the editor with the
// first tile and tileset page chosen; 0 goes back to editing and leaves the stage, tile and page
// as they were. Without a track it does nothing.
void EnterEditing(int level) {
    race::TTrack* track = race::Race().CurrentTrack.get();
    if (!track) return;
    if (level > 0) {
        track->editlevel = level;
        platform::FlushMouse();
        race::Race().SelectedTile = 0;
        track->tileset.page = 0;
    } else {
        // Both branches flush the mouse before the mode changes, so editing begins with the flush
        // already done.
        platform::FlushMouse();
    }
    track->mode = race::kModeEditing;
    platform::ShowMouse();
}

void WireEditorRows(core::GadgetHandles& g) {
    // The position in this array fixes the edit level, the first button being level 1 and the
    // walls button level 7; reordering it changes what the buttons open.
    toolkit::zim_TButton* levels[] = {g.pan_editorcontrols_btn_base,    g.pan_editorcontrols_btn_track,
                                      g.pan_editorcontrols_btn_objects, g.pan_editorcontrols_btn_checkp,
                                      g.pan_editorcontrols_btn_racing,  g.pan_editorcontrols_btn_pit,
                                      g.pan_editorcontrols_btn_walls};
    for (int level = 1; level <= 7; ++level) {
        // The level is captured by value, since the loop variable is gone when the button is
        // pressed.
        core::OnSelect(levels[level - 1], [level](int&) { EnterEditing(level); });
    }
    core::OnSelect(
        g.pan_editorcontinue_btn_continue, [](int&) { EnterEditing(0); }, true);
}

void WireEditorScreen(core::GadgetHandles& g) {
    toolkit::zim_TButton* editor = g.pan_start_btn_editor;
    core::OnSelect(editor, [editor](int&) {
        // Dimmed while the quick-race panel holds its own database open.
        if (editor->gAlpha == 1.0f) race::StartTrackEditor();
    });
    core::OnSelect(g.pan_editorloadtrack_btn_loadtrack, [](int&) { EditorLoadTrack(); });
    core::OnSelect(g.pan_editorloadtrack_btn_deletetrack, [](int&) { EditorDeleteTrack(); });
    core::OnSelect(g.pan_editorsavetrack_btn_savetrack, [](int&) { EditorSaveTrack(); });
    // Leaving twice from one queue would quit a session that is over.
    core::OnSelect(
        g.pan_editorexit_btn_exit, [](int& result) { result = EditorQuit(); }, true);
    // Ticking the map box and confirming the track name lead to the same call, so the background
    // follows either change.
    core::OnValue(g.pan_editortrackmap_chk_map, [](int&) { EditorLoadBackground(); });
    core::OnSelect(g.pan_editortrackmap_txt_name, [](int&) { EditorLoadBackground(); });
    core::SetTextFieldColourRefresh([] { UpdateTextFieldColours(); });
}

// The sliders and the difficulty and control buttons refresh the panel.
void WireOptionsPanel(core::GadgetHandles& g) {
    // The setter comes in as a plain function pointer and receives the slider's raw step, not the
    // option's value; the setter does the conversion, as from step 3 to 20 laps.
    const auto slide = [](toolkit::zim_TSlider* slider, int (*set)(int)) {
        core::OnValue(slider, [slider, set](int&) { set(slider->GetValue()); });
    };
    slide(g.pan_options_sld_laps, SetLapsFromSlider);
    slide(g.pan_options_sld_view, SetViewFromSlider);
    slide(g.pan_options_sld_volumefx, SetFxVolumeFromSlider);
    slide(g.pan_options_sld_volumemusic, SetMusicVolumeFromSlider);
    toolkit::zim_TButton* levels[] = {g.pan_options_btn_easy, g.pan_options_btn_normal,
                                      g.pan_options_btn_hard};
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        core::OnSelect(levels[difficulty - 1], [difficulty](int&) { SetDifficulty(difficulty); });
    // The order gives the control slot, 0 for left up to 5 for info, and has to match the order in
    // which the options screen labels these buttons.
    toolkit::zim_TButton* controls[] = {g.pan_options_btn_left,  g.pan_options_btn_right,
                                        g.pan_options_btn_up,    g.pan_options_btn_down,
                                        g.pan_options_btn_pause, g.pan_options_btn_info};
    for (int slot = 0; slot < 6; ++slot) core::OnSelect(controls[slot], [slot](int&) { BindControl(slot); });
    core::OnSelect(g.btn_OpCancel, [](int&) { ButtonOptionsCancel(); });
    core::OnSelect(g.btn_OpProceed, [](int&) { ButtonOptionsProceed(); });
    core::OnSelect(g.btn_HeaderOptions, [](int&) { SetUpScreen_Options(); });
}

void WireQuickRace(core::GadgetHandles& g) {
    core::OnSelect(g.pan_start_btn_quickrace, [](int&) { ButtonQuickRace(); });
    core::OnSelect(g.pan_quickrace_btn_options, [](int&) { ButtonQuickRaceOptions(); });
    core::OnSelect(g.pan_quickrace_btn_race, [](int&) { StartQuickRace(); });
}

// Refreshing switches a board that the player turned off on again.
void WireLeaderboard(core::GadgetHandles& g) {
    core::OnSelect(g.pan_leaderboard_btn_refresh, [](int&) {
        core::Career().LeaderboardEnabled = 1;
        GetOnlineLeaderboard(core::Career().ShownTrack);
    });
}

void WireHelp(core::GadgetHandles& g) {
    core::OnSelect(g.btn_HeaderHelp, [](int&) { ShowHelp(); });
    core::OnSelect(g.pan_editorhelp_btn_help, [](int&) { ShowHelp(); });
    // The help canvas may be missing, and unlike the rows above, this line calls a method on the
    // gadget directly, so it needs the null test.
    if (g.can_Help) g.can_Help->SetDraw([] { THelpPage::DrawHelp(); });
}

race::TTrack* Session() {
    return race::Race().CurrentTrack.get();
}

// Full opacity is the sign of a usable button, so any other alpha, such as 0.5, counts as dimmed.
// A null button counts as disabled too.
bool Enabled(const toolkit::zim_TGadget* button) {
    return button && button->gAlpha == 1.0f;
}

// Ends the session if there is one and reports 1 to the dispatcher in either case, so the caller
// gets the same result when the track has already gone.
void QuitSession(int& result) {
    if (race::TTrack* track = Session()) track->Quit();
    result = 1;
}

// The race overlays. Continuing or quitting twice from one queue would act
// on a session that is already over, hence once.
void WireRaceOverlays(core::GadgetHandles& g) {
    core::OnSelect(
        g.pan_racepaused_btn_continue,
        [](int&) {
            if (race::TTrack* track = Session()) track->Pause();
        },
        true);
    core::OnSelect(
        g.pan_racepaused_btn_options, [](int&) { SetUpScreen_Options(); }, true);
    core::OnSelect(
        g.pan_racepaused_btn_quit,
        [](int& result) {
            race::TTrack* track = Session();
            // A zero from ButtonQuit leaves both the session and the result untouched.
            if (track && track->ButtonQuit() != 0) QuitSession(result);
        },
        true);
    // Both replay buttons share one handler body, but each row captures its own button, so the
    // opacity tested is that of the button pressed.
    for (toolkit::zim_TButton* replay : {g.pan_racepaused_btn_replay, g.pan_raceinfo_btn_replay}) {
        core::OnSelect(
            replay,
            [replay](int&) {
                race::TTrack* track = Session();
                if (track && Enabled(replay)) track->Replay();
            },
            true);
    }
    // QuitSession has the handler's own signature and is passed as it is; here no ButtonQuit call
    // comes before it, unlike the quit button of the pause panel.
    core::OnSelect(g.pan_raceinfo_btn_continue, QuitSession, true);
}

}  // namespace

void WireStartup() {
    // The controls show a key by the name the start-up put in the table.
    race::SetKeyNameLookup([](int code) {
        const auto& names = core::KeyNames();
        // A code below 0 or past the end of the table gives an empty name instead of reading
        // outside it.
        return code >= 0 && code < int(names.size()) ? names[code] : std::string();
    });
    core::StartupHooks& hooks = core::Startup();
    hooks.set_up_particle_image = [] { race::TParticle::SetUpParticleImage(); };
    hooks.create_current_track = [] { race::Race().CurrentTrack = race::TTrack::Create(); };
    hooks.create_radio_queue = [] { race::CreateRadioQueue(); };
    // Stored rather than called, because the gadget handles do not exist yet at this point.
    hooks.wire_interface = [] { WireInterface(); };
    // The help lines join whatever else the start-up makes at this point.
    hooks.create_program_objects = [before = hooks.create_program_objects] {
        // The lambda holds a copy of the earlier hook, taken before the assignment replaces it;
        // reading the hook at run time would make it call itself. The earlier one may be empty,
        // hence the test.
        if (before) before();
        Help().HelpLines.emplace();
    };
    core::SetTitleScreenSetUp([] { SetUpScreen_Start(); });
    race::Hooks().show_title_screen = [] { SetUpScreen_Start(); };
    race::Hooks().show_editor_screen = [] { SetUpScreen_Editor(); };
    WireCareerHooks();
}

void WireInterface() {
    core::GadgetHandles& g = core::Gadgets();
    core::SetExitButton(g.btn_ExitGame);
    WireOptionBoxes(g);
    WireEditorRows(g);
    WireEditorScreen(g);
    WireOptionsPanel(g);
    WireQuickRace(g);
    WireLeaderboard(g);
    WireHelp(g);
    WireRaceOverlays(g);
    WireCareerInterface();
    // Building the interface set every slider, each reporting its value:
    // those are no player's changes, and the options rows would take them
    // for new settings.
    core::DiscardEvents();
}

}  // namespace frontend
