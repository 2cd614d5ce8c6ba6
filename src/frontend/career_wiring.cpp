/*
 * Connects the interface's gadgets to the career and screen functions, and fills the hooks through
 * which career and race code reach the screens. WireCareerInterface binds gadget handles to
 * handlers, so the handles must be filled before it runs. WireCareerHooks needs no gadgets itself
 * and simply stores callbacks.
 */
#include "frontend/career_wiring.hpp"

#include "career/calendar.hpp"
#include "career/career_hooks.hpp"
#include "career/new_player.hpp"
#include "career/relationships.hpp"
#include "career/save_games.hpp"
#include "core/dispatch.hpp"
#include "core/gadget_handles.hpp"
#include "frontend/home_screen.hpp"
#include "frontend/options_screen.hpp"
#include "frontend/profile_canvases.hpp"
#include "frontend/team_screen.hpp"
#include "frontend/title_screen.hpp"
#include "race/session_hooks.hpp"

namespace frontend {

namespace {

// Adapts a handler without parameters to the select callback, dropping both the callback's
// argument and the handler's result.
void Row(toolkit::zim_TGadget* gadget, int (*handler)()) {
    core::OnSelect(gadget, [handler](int&) { handler(); });
}

void LoadSelectedGame() {
    toolkit::zim_TTable* table = core::Gadgets().pan_loadgame_tbl_load;
    // The table is looked up at the moment of the click. A negative selection means no row is
    // chosen and nothing is loaded; otherwise the text in column 0 names the game.
    if (table && table->SelectedItem() >= 0) career::LoadGame(table->GetText(table->SelectedItem(), 0));
}

void WireTitleAndNewPlayer(core::GadgetHandles& g) {
    Row(g.pan_start_btn_newgame, career::ButtonNewGame);
    Row(g.pan_start_btn_loadgame, career::ButtonLoadGame);
    core::OnSelect(g.pan_loadgame_btn_loadgame, [](int&) { LoadSelectedGame(); });
    Row(g.pan_loadgame_btn_delgame, career::DeleteSaveGame);
    Row(g.pan_newplayer_cmb_team, career::NewPlayerSelectTeam);
    Row(g.btn_NPCancel, career::ButtonNewPlayerCancel);
    Row(g.btn_NPProceed, career::CreateNewPlayer);
    Row(g.btn_HeaderQuit, career::QuitToTitle);
}

void WireHomeAndTeam(core::GadgetHandles& g) {
    Row(g.btn_Home, SetUpScreen_Home);
    core::OnSelect(g.btn_Team, [](int&) { SetUpScreen_Team(0); });
    Row(g.btn_TeamProfile_Back, TeamPrevious);
    Row(g.btn_TeamProfile_Fwd, TeamNext);
    // The order matters: position plus one is the kind passed to EditTeamProfile, so btn_EditTeam
    // is 1 and btn_EditD2 is 4.
    toolkit::zim_TButton* edits[] = {g.btn_EditTeam, g.btn_EditP, g.btn_EditD1, g.btn_EditD2};
    for (int kind = 1; kind <= 4; ++kind)
        core::OnSelect(edits[kind - 1], [kind](int&) { EditTeamProfile(kind); });
    Row(g.btn_Track_Back, TrackPrevious);
    Row(g.btn_Track_Fwd, TrackNext);
    core::OnSelect(g.btn_Play, [](int&) {
        // Looked up on each click, so the hook may be set after wiring; while it is empty the
        // button does nothing.
        if (CareerScreens().advance_day) CareerScreens().advance_day();
    });
}

}  // namespace

CareerScreenHooks& CareerScreens() {
    static CareerScreenHooks hooks;
    return hooks;
}

// Wrapping the calls in lambdas discards any return value. Running it again just assigns the same
// callbacks once more.
void WireCareerHooks() {
    career::CareerHooks& hooks = career::Hooks();
    hooks.set_up_screen_home = [] { SetUpScreen_Home(); };
    hooks.update_cash_label = [] { UpdateCashLabel(); };
    hooks.update_date_label = [] { UpdateDateLabel(); };
    hooks.set_up_screen_start = [] { SetUpScreen_Start(); };
    hooks.set_up_screen_options = [] { SetUpScreen_Options(); };
    race::SessionHooks& session = race::Hooks();
    session.show_home_screen = [] { SetUpScreen_Home(); };
    session.save_game_data = [] { career::SaveGameData(); };
    session.disable_daily_actions = [] { career::DisableDailyActions(); };
    session.change_relationship = [](int kind, float delta, int save) {
        career::ChangeRelationship(kind, delta, save);
    };
}

void WireCareerInterface() {
    core::GadgetHandles& g = core::Gadgets();
    WireTitleAndNewPlayer(g);
    WireHomeAndTeam(g);
    WireProfileCanvases();
}

}  // namespace frontend
