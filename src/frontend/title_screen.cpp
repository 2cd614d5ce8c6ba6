/*
 * Puts the title screen into its starting state, whatever was open before, and loads the tooltips.
 * The opacities and hidden panels set here are also the state that the quick-race button tests
 * when it is clicked.
 */
#include "frontend/title_screen.hpp"

#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"

namespace frontend {

namespace {

void SetTip(toolkit::zim_TButton* button, const char* key) {
    if (button) button->gTip = support::GetLocaleText(key);
}

}  // namespace

int SetUpScreen_Start() {
    core::GadgetHandles& g = core::Gadgets();
    // Drops the id left by an earlier career or quick race.
    core::Career().PlayerId = 1;
    if (g.pan_title_lbl_version) g.pan_title_lbl_version->SetText(core::App().VersionText);
    toolkit::zim_SetScreen("screen_start", 1);
    if (g.pan_loadgame) g.pan_loadgame->Hide();
    // ButtonQuickRace goes by this panel's hidden flag to tell opening from closing, so it must be
    // hidden for the first click to open it.
    if (g.pan_quickrace) g.pan_quickrace->Hide();
    for (toolkit::zim_TButton* button : {g.pan_start_btn_newgame, g.pan_start_btn_loadgame,
                                         g.pan_start_btn_quickrace, g.pan_start_btn_editor}) {
        // An open panel dims other title buttons, and ButtonQuickRace ignores clicks at any
        // opacity but 1, so full opacity is restored here.
        if (button) button->gAlpha = 1.0f;
    }
    SetUpToolTips();
    return 0;
}

// The buttons receive the finished text rather than the key, so this has to run again after a
// change of language. Buttons with the same purpose share a key, as the three casino buttons and
// the four edit buttons do.
int SetUpToolTips() {
    core::GadgetHandles& g = core::Gadgets();
    SetTip(g.btn_CasinoHome, "btn_Casino_Home");
    SetTip(g.btn_BlackJack, "btn_Casino_BlackJack");
    SetTip(g.btn_Roulette, "btn_Casino_Roulette");
    SetTip(g.btn_Slots, "btn_Casino_Slots");
    SetTip(g.btn_ExitGame, "btn_ExitGame");
    SetTip(g.btn_NPCancel, "btn_NewPlayer_Cancel");
    SetTip(g.btn_NPProceed, "btn_NewPlayer_Proceed");
    SetTip(g.btn_HeaderHelp, "btn_Header_Help");
    SetTip(g.btn_HeaderQuit, "btn_Header_Quit");
    SetTip(g.btn_HeaderOptions, "btn_Header_Options");
    SetTip(g.btn_Home, "btn_NavBar_Home");
    SetTip(g.btn_Leaderboards, "btn_NavBar_Leaderboards");
    SetTip(g.btn_Team, "btn_NavBar_Team");
    SetTip(g.btn_Finances, "btn_NavBar_Finances");
    SetTip(g.btn_Casino, "btn_NavBar_Casino");
    SetTip(g.btn_Relations_PitCrewCasino, "btn_NavBar_Casino");
    SetTip(g.btn_Relations_FriendsCasino, "btn_NavBar_Casino");
    SetTip(g.btn_Play, "btn_NavBar_Play");
    SetTip(g.btn_Practice, "btn_NavBar_Practice");
    SetTip(g.btn_TeamProfile_Back, "btn_TeamProfile_Back");
    SetTip(g.btn_TeamProfile_Fwd, "btn_TeamProfile_Fwd");
    SetTip(g.btn_Track_Back, "btn_Track_Back");
    SetTip(g.btn_Track_Fwd, "btn_Track_Fwd");
    SetTip(g.btn_History_Back, "btn_History_Back");
    SetTip(g.btn_History_Fwd, "btn_History_Fwd");
    SetTip(g.btn_OpCancel, "btn_Options_Cancel");
    SetTip(g.btn_OpProceed, "btn_Options_Proceed");
    SetTip(g.btn_NewsProceed, "btn_News_Proceed");
    SetTip(g.btn_EditTeam, "btn_TeamProfile_EditTeam");
    SetTip(g.btn_EditP, "btn_TeamProfile_EditTeam");
    SetTip(g.btn_EditD1, "btn_TeamProfile_EditTeam");
    SetTip(g.btn_EditD2, "btn_TeamProfile_EditTeam");
    return 0;
}

}  // namespace frontend
