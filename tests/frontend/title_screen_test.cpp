/*
 * Checks that entering the title screen rebuilds its state from scratch, whatever was open or
 * selected before. Each test first puts the shared gadgets, career or language into a different
 * state, then calls SetUpScreen_Start and reads the same globals back. Tooltips are plain text
 * copied at that moment, so a language change reaches them only at the next entry.
 */
#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "core/game_interface_fixture.hpp"
#include "frontend/title_screen.hpp"

namespace {

using TitleScreen = GameInterfaceTest;

TEST_F(TitleScreen, EveryEntryStartsFromTheFirstState) {
    core::GadgetHandles& g = core::Gadgets();
    // What a quick race and an open load-game list leave behind.
    core::Career().PlayerId = 7;
    // Each value set here differs from the one expected below, so the checks pass only if the
    // entry itself resets it.
    g.pan_loadgame->Show();
    g.pan_quickrace->Show();
    g.pan_start_btn_newgame->gAlpha = 0.5f;
    g.pan_start_btn_editor->gAlpha = 0.5f;
    frontend::SetUpScreen_Start();
    EXPECT_EQ(core::Career().PlayerId, 1);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_NE(g.pan_loadgame->gHidden, 0);
    EXPECT_NE(g.pan_quickrace->gHidden, 0);
    EXPECT_EQ(g.pan_start_btn_newgame->gAlpha, 1.0f);
    EXPECT_EQ(g.pan_start_btn_editor->gAlpha, 1.0f);
    EXPECT_EQ(g.pan_title_lbl_version->GetText(), "v1.03");
}

TEST_F(TitleScreen, TooltipsFollowTheLanguageOfEachEntry) {
    core::GadgetHandles& g = core::Gadgets();
    frontend::SetUpScreen_Start();
    EXPECT_EQ(g.btn_CasinoHome->gTip, support::GetLocaleText("btn_Casino_Home"));
    EXPECT_EQ(g.btn_Relations_FriendsCasino->gTip, support::GetLocaleText("btn_NavBar_Casino"));
    EXPECT_EQ(g.btn_EditD2->gTip, support::GetLocaleText("btn_TeamProfile_EditTeam"));
    EXPECT_EQ(g.btn_Play->gTip, support::GetLocaleText("btn_NavBar_Play"));
    EXPECT_EQ(g.btn_Home->gTip, support::GetLocaleText("btn_NavBar_Home"));
    EXPECT_NE(g.btn_ExitGame->gTip.front(), '@');

    // The German text is added under its own code and the language switched afterwards; the tip
    // must still hold the old text until the screen is entered again.
    support::SetLocaleText("btn_ExitGame", "Spiel beenden", "de", 0);
    support::SetLocaleLanguage("de");
    EXPECT_NE(g.btn_ExitGame->gTip, "Spiel beenden");  // nothing but the title screen refreshes them
    frontend::SetUpScreen_Start();
    EXPECT_EQ(g.btn_ExitGame->gTip, "Spiel beenden");
    // The language is process-wide, so it is put back for the tests that follow.
    support::SetLocaleLanguage("en");
}

}  // namespace
